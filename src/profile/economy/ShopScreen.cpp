/*
 * Runs a shop visit from opening to closing. Open builds the cells once and resets the controls; a
 * tapped cell or an opened tab then sets the selection, and RefreshUI derives the buttons from it
 * and from the profile. Buying, equipping and finished videos change the profile, save it and send
 * bus messages, and the subscription made in OnCreate leads those back to RefreshUI. Ownership
 * therefore has to be recorded before a message goes out, or the buttons are drawn from the old
 * standing.
 */
#include "profile/economy/ShopScreen.h"

#include "catalogue/tables/SongDataCollection.h"
#include "engine/core/EnumName.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/GUI.h"
#include "framework/startup/GSystem.h"
#include "framework/utils/Numbers.h"
#include "profile/economy/ShopItemController.h"
#include "profile/economy/ShopItems.h"
#include "profile/economy/figure/MCVoice.h"
#include "screens/core/UIDialogPopup.h"
#include "services/analytics/GameAnalyticEvents.h"

using Quendral::Utils::Message;
using Quendral::Utils::MessageBus;
using shop_items::Profile;

namespace {

bool IsOverMenu() { return GUIManager::instance()->IsShowed(GUIName::GUI_UIMainMenuHandler); }

// Judged at the moment of the call by whether the main menu is showing, so an event has to be sent
// before anything hides that menu.
const char* Place() { return IsOverMenu() ? "songlist" : "before_ap"; }

// Over the menu this is 0 even if a song is still held from an earlier session.
std::int64_t SongId() {
  const auto& song = GSystem::instance()->sessionSongData;
  return IsOverMenu() || !song ? 0 : song->ID;
}

// The first way that matches in this order names the item; an item that matches none is reported
// by its number.
std::string UnlockTypeName(const ShopData& item) {
  using enum ShopUnlockType;
  for (const ShopUnlockType way : {Free, Ads, Diamond, DailyReward}) {
    if (item.UnlocksBy(way)) return std::string(EnumName(way));
  }
  return std::to_string(item.UnlockType);
}

void Write(const Button& button, const std::string& text) {
  button.Object().GetInChildren<Label>(true)->SetText(text);
}

}  // namespace

// Only the id of the item's own kind changes. After blade 3 and then skin 12 both are reported
// together as 3 and 12; a kind not yet noted stays 0.
void ShopScreen::PreviewIds::Note(const ShopData& item) {
  (shop_items::IsBlade(item) ? previewWeaponId : previewMCId) = item.Id;
}

void ShopScreen::OnCreate() {
  shop_items::OnItemsChanged(*this, [this](const Message&) { RefreshUI(); });
}

bool ShopScreen::IsOverPlay() { return GUIManager::instance()->IsShowed(GUIName::GUI_UIMainGameHandler); }

// PopulateItem has to run before the loop, which needs items_ to be filled. The buttons are hidden
// directly because RefreshUI does nothing while there is no selection.
void ShopScreen::Open(int messageType) {
  GameAnalyticEvents::LogOpenShop(Place(), SongId(), Profile().currentWeapon, Profile().currentMC);
  mcImage->SetActive(IsOverMenu());
  fakeShadow->SetActive(!IsOverPlay());
  MessageBus::Annouce(Message(messageType, true));
  PopulateItem();
  // A reward or a login may have changed the items since the last visit.
  for (const auto& cell : *items_) cell->RefreshUI();
  SetUnlocked();
  btnEquip->Object().SetActive(false);
}

// Ends the preview first, so the equipped items are announced before the shop reports itself
// closed.
void ShopScreen::AnnounceClosing(int messageType) {
  shop_items::EndPreview();
  MessageBus::Annouce(Message(messageType, false));
}

void ShopScreen::CloseShop() {
  GameAnalyticEvents::LogCloseShop(Place(), SongId(), Profile().currentWeapon, Profile().currentMC);
  Hide({});
}

// Builds the cells at the first opening and keeps them for later ones, so Lists is asked once for
// each row and a later change of its answer adds or removes no cell.
void ShopScreen::PopulateItem() {
  if (items_) return;
  items_.emplace();
  for (const ShopData& row : shop_items::InDisplayOrder()) {
    if (!Lists(row)) continue;
    SceneObject& content = shop_items::IsBlade(row) ? *weaponContent : *skinContent;
    auto& cell = *Instantiate(cellTemplate, content).Get<ShopItemController>();
    cell.Object().name = row.DisplayName;
    cell.shop = this;
    cell.SetData(row);
    cell.toggle->SetGroup(content.Get<ToggleGroup>());
    items_->emplace_back(cell);
  }
}

void ShopScreen::SetSelectedShopItemData(std::optional<ShopData> item) {
  selectedShopItemData = std::move(item);
  RefreshUI();
}

// The item is noted before the event is sent, so the event carries this id along with the last one
// selected of the other kind.
void ShopScreen::OnCellSelected(const ShopData& item) {
  SetSelectedShopItemData(item);
  shop_items::Preview(item);
  lastSelected_.Note(item);
  GameAnalyticEvents::LogSelectItem(Place(), SongId(), lastSelected_.previewWeaponId,
                                    lastSelected_.previewMCId);
}

// Goes on only if the tab's toggle is on, so a tab that is being switched off stops after the
// refresh. The cells are searched by type because items_ holds both kinds.
void ShopScreen::OnTabChanged(int index) {
  RefreshUI();
  const bool isOpened = index == kSkinTab ? mcToggle->IsOn() : index == kBladeTab && weaponToggle->IsOn();
  if (!isOpened || !items_) return;

  const auto type = index == kSkinTab ? ShopData::kSkinType : ShopData::kBladeType;
  const auto toggled = std::ranges::find_if(
      *items_, [type](const auto& cell) { return cell->GetData()->Type == type && cell->toggle->IsOn(); });
  // A cell left switched on in this tab wins over the equipped item; with neither, the selection
  // becomes empty.
  SetSelectedShopItemData(toggled != items_->end() ? (*toggled)->GetData() : EquippedItem(index));
  ShowList(index);
}

std::optional<ShopData> ShopScreen::EquippedItem(int tab) const {
  const auto item = shop_items::WithId(tab == kBladeTab ? Profile().currentWeapon : Profile().currentMC);
  return item ? std::optional(*item) : std::nullopt;
}

void ShopScreen::RefreshUI() {
  if (!selectedShopItemData) return;
  if (shop_items::IsOwned(*selectedShopItemData)) {
    SetUnlocked();
    CheckEquipped();
  } else {
    SetLocked();
  }
}

// Amount is a price in diamonds or a number of videos, depending on the way to unlock. With 2 of 5
// videos watched the button reads "(2/5)".
void ShopScreen::SetLocked() {
  const ShopData& item = *selectedShopItemData;
  const bool byVideos = item.UnlocksBy(ShopUnlockType::Ads);
  btnEquip->Object().SetActive(false);
  btnWatchAd->Object().SetActive(byVideos);
  btnBuy->Object().SetActive(item.UnlocksBy(ShopUnlockType::Diamond));
  dailyReward->SetActive(item.UnlocksBy(ShopUnlockType::DailyReward));
  if (item.UnlocksBy(ShopUnlockType::Diamond)) Write(*btnBuy, Format("{0}", item.Amount));
  if (byVideos) Write(*btnWatchAd, Format("({0}/{1})", Profile().GetShopItemWatched(item.Id), item.Amount));
}

void ShopScreen::SetUnlocked() {
  btnBuy->Object().SetActive(false);
  btnWatchAd->Object().SetActive(false);
  dailyReward->SetActive(false);
}

void ShopScreen::CheckEquipped() {
  btnEquip->Object().SetActive(!shop_items::IsEquipped(*selectedShopItemData));
}

void ShopScreen::ButtonEquip_OnClick() {
  if (!selectedShopItemData) return;
  Equip(*selectedShopItemData);
  GSystem::instance()->SaveUserData();
}

// Changes the profile without saving it, so each caller saves afterwards. For a blade the session
// count starts anew, even if that blade was equipped already.
void ShopScreen::Equip(const ShopData& item) {
  shop_items::Equip(item);
  if (shop_items::IsBlade(item)) shop_items::StartBladeSessions(item.Id);
  lastTaken_.Note(item);
  GameAnalyticEvents::LogEquipItem(Place(), SongId(), lastTaken_.previewWeaponId, lastTaken_.previewMCId);
  if (MCVoice* voice = MCVoice::instance()) voice->PlayVoice(MCVoiceType::Selected);
}

void ShopScreen::ButtonBuy_OnClick() {
  // The button outlasts a purchase until the bus has told the screen.
  if (!selectedShopItemData || shop_items::IsOwned(*selectedShopItemData)) return;
  // A copy, since the messages sent further down run listeners while the item is still in use.
  const ShopData item = *selectedShopItemData;
  if (Profile().curDiamond() < item.Amount) {
    return UIDialogPopup::Tell("Not_enough_diamonds", "Not enough diamonds.");
  }
  // The difference is taken in 64 bits and then brought into the range of int. A balance of 300
  // and a price of 120 leave 180.
  Profile().SetCurDiamond(ClampToInt(std::int64_t(Profile().curDiamond()) - ClampToInt(item.Amount)));
  // Has to come before Equip, whose message makes RefreshUI ask whether the item is owned.
  Profile().AddShopItemToOwned(item.Id);
  LogShopItemUnlock(item, 0);
  Equip(item);
  CompleteTrade(item);
  OnItemUnlocked();
}

// The item is captured by value at the click, so a selection changed during the video doesn't
// redirect the credit.
void ShopScreen::ButtonWatchAd_OnClick() {
  if (!selectedShopItemData) return;
  const auto credit = Bind(*this, [this, item = *selectedShopItemData] { OnCompleteVideoAds(item); });
  waitForAdShowCoroutine_.Start(*this, {.onWatched = credit, .onFailed = shop_items::ReportFailedVideo});
}

// The video is recorded before the count is read, so the current one is included. With an Amount
// of 3, the first two videos only raise the count and the third adds the item and equips it.
// CompleteTrade runs after every video, so partial progress is saved too and the button shows the
// new count.
void ShopScreen::OnCompleteVideoAds(const ShopData& item) {
  Profile().RecordShopWatchAd(item.Id);
  const int watched = Profile().GetShopItemWatched(item.Id);
  VideoWait::CountWatchedVideo();
  if (watched >= item.Amount) {
    Profile().AddShopItemToOwned(item.Id);
    Equip(item);
    OnItemUnlocked();
  }
  LogShopItemUnlock(item, watched);
  LogRewardVideoSuccessWrapper();
  CompleteTrade(item);
}

// Saves before announcing, so what the listeners react to is already stored.
void ShopScreen::CompleteTrade(const ShopData& item) {
  GSystem::instance()->SaveUserData();
  MessageBus::Annouce(Message(MessageBusType::SHOP_BUY_SUCCESS, item));
}

// Each number is joined with the name of the way to unlock: the first of 3 videos is sent as 3 and
// 1, both followed by that name. A purchase passes 0 for watched.
void ShopScreen::LogShopItemUnlock(const ShopData& item, int watched) {
  lastTaken_.Note(item);
  const std::string way = UnlockTypeName(item);
  GameAnalyticEvents::LogShopItemUnlock(Place(), SongId(), lastTaken_.previewWeaponId, lastTaken_.previewMCId,
                                        std::to_string(item.Amount) + way, std::to_string(watched) + way);
}

// The open tab tells which kind was unlocked, so nothing is sent while neither toggle is on. The
// song's name is used only over the play screen and if there is a song.
void ShopScreen::LogRewardVideoSuccessWrapper() const {
  if (!weaponToggle->IsOn() && !mcToggle->IsOn()) return;
  const auto& song = GSystem::instance()->sessionSongData;
  GameAnalyticEvents::LogRewardedVideoSuccess(IsOverPlay() && song ? song->songName : "song_list",
                                              weaponToggle->IsOn() ? "weapon_unlock" : "char_unlock");
}

REGISTER_COMPONENT(ShopScreen);
