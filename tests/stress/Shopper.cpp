/*
 * Turns songs, animals and shop items into one list of wares, each with its price, a test for
 * ownership and an action that presses the game's own buy button or calls its unlock code.
 * BuyEverything runs the actions; Discrepancy works backwards from what is owned to what the
 * wallet should hold. That sum holds only for records that began with StartOver, which sets both
 * balances to kWallet and clears all purchases. OpenShops has to come before the buying.
 */
#include "stress/Shopper.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "framework/GUI.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/LevelManager.h"
#include "playtest/Playtest.h"
#include "profile/economy/ShopItems.h"
#include "profile/economy/ShopScreen.h"
#include "screens/discovery/SongStarter.h"
#include "screens/views/SkinShopView.h"
#include "screens/views/SongItemController.h"
#include "screens/views/SongView.h"
#include "themes/tm_DBTheme.h"

namespace {

constexpr int kWallet = 1'000'000;

UserData& Profile() { return *GSystem::instance()->userData; }
DinoUserData& Progress() { return *GSystem::instance()->dinoUserData; }

/// Whether or not it is shown.
template <class View>
View& InMenu() {
  const auto& menu = GUIManager::instance()->GetHandler(GUIName::GUI_UIMainMenuHandler)->guiObject;
  // at(0) throws if the menu has no such view, so a missing screen ends the purchase with an
  // exception.
  return *menu->GetAllInChildren<View>(/*includeInactive=*/true).at(0);
}

SongItemController& CellShowing(const LevelAsset& level) {
  auto& cell = InMenu<SongItemController>();
  // The same first cell is reused for each song, so a caller must finish with it before asking for
  // the next.
  cell.SetData(level);
  return cell;
}

}  // namespace

Shopper::Shopper() {
  ListSongs();
  ListAnimals();
  ListShopItems();
}

void Shopper::ListSongs() {
  for (const LevelAsset& level : LevelManager::Instance()->GetLevels()) {
    // A free song and one for a video have no price.
    if (level.unlockType != UnlockType::UNLOCK_BY_COIN) continue;
    const SongRecord song = SongQueries::WithId(level.ID);
    Ware& ware = wares_.emplace_back(Ware{.isOwned = [level] { return Progress().IsUnlocked(level); }});
    // The songs take turns at three ways of buying: the 1st pays coins in the song view, the 2nd
    // diamonds through SongStarter, the 3rd diamonds from its cell, the 4th coins again. Songs
    // must be listed first and in the same order in the process that buys and the one that checks,
    // or a price would be booked in the wrong currency.
    if (wares_.size() % 3 == 1) {
      ware.coins = level.coinToUnlock;
      ware.buy = [level] {
        InMenu<SongView>().HighLight(CellShowing(level));
        InMenu<SongView>().OnButton_Buy();
      };
    } else if (wares_.size() % 3 == 2) {
      ware.diamonds = song->coinToUnlock;
      ware.buy = [song] {
        SongStarter::Instance()->UnlockWithDiamonds(song, {});
        SongStarter::Instance()->StopAllRoutines();  // or it would start the song, and take no other
      };
    } else {
      ware.diamonds = level.coinToUnlock;
      ware.buy = [level] { CellShowing(level).OnUnlockCoinClick(); };
    }
  }
}

void Shopper::ListAnimals() {
  for (const auto& pair : tm_DBTheme::Instance()->GetAllThemes()) {
    const ThemePack& pack = pair.value;
    if (pack.m_UnlockType == UnlockType::FREE) continue;
    // The closures keep the address of `pack`, so a Shopper must not be used after the themes it
    // was built from are gone.
    wares_.push_back({.coins = pack.m_CoinToUnlock,
                      .isOwned = [&pack] { return Progress().IsUnlocked(pack); },
                      .buy =
                          [&pack] {
                            InMenu<SkinShopView>().Highlight(pack);
                            InMenu<SkinShopView>().OnButton_Buy();
                          }});
  }
}

void Shopper::ListShopItems() {
  for (const ShopData& item : shop_items::InDisplayOrder()) {
    if (!item.UnlocksBy(ShopUnlockType::Diamond)) continue;
    wares_.push_back({.diamonds = int(item.Amount),
                      .isOwned = [item] { return shop_items::IsOwned(item); },
                      .buy =
                          [item] {
                            auto& shop =
                                *GUIManager::instance()->GetGUI<ShopScreen>(GUIName::GUI_UIShopHandler);
                            shop.OnCellSelected(item);
                            shop.ButtonBuy_OnClick();
                          }});
  }
}

void Shopper::StartOver() {
  Progress().SetCoin(kWallet);
  Progress().m_UnlockedSongs.clear();
  Progress().m_UnlockedCharacter.clear();
  Profile().SetCurDiamond(kWallet);
  Profile().listSongIDUnlocked.clear();
  Profile().shopItemOwned.clear();
  GSystem::instance()->SaveAll();
}

void Shopper::OpenShops(Playtest& playtest) {
  playtest.Run("tap Animals\nback\ntap Songs\nback\ntap Shop\nuntil screens 14");
}

void Shopper::BuyEverything() const {
  for (const Ware& ware : wares_) {
    ware.buy();
    // No frame runs between the two calls, so a purchase has to be complete when `buy` returns.
    if (!ware.isOwned()) throw std::logic_error("A purchase did not go through");
  }
}

int Shopper::CountOwned() const {
  return int(std::ranges::count_if(wares_, [](const Ware& ware) { return ware.isOwned(); }));
}

std::string Shopper::Discrepancy() const {
  // If one ware for 150 coins is owned, 999,850 coins and 1,000,000 diamonds must be left. A
  // payment without its ware, or a ware without its payment, breaks the match.
  int coins = kWallet, diamonds = kWallet;
  for (const Ware& ware : wares_) {
    if (!ware.isOwned()) continue;
    coins -= ware.coins;
    diamonds -= ware.diamonds;
  }
  if (Progress().coin() == coins && Profile().curDiamond() == diamonds) return "";
  return fmt::format("{} coins and {} diamonds are left, in place of {} and {}", Progress().coin(),
                     Profile().curDiamond(), coins, diamonds);
}
