/*
 * Joins the shop table with the player's profile and passes changes of the figure on over the
 * message bus. It keeps no state: rows are fetched from the config table and ownership and
 * equipment are read from the user data at each call. Equip writes the profile first and then goes
 * through Preview, so a listener that looks at the profile on that message already finds the new
 * item there.
 */
#include "profile/economy/ShopItems.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "framework/MessageBus.h"
#include "framework/config/ConfigManager.h"
#include "framework/startup/GSystem.h"
#include "screens/core/UIDialogPopup.h"

using Quendral::Utils::Message;
using Quendral::Utils::MessageBus;

namespace shop_items {
namespace {

constexpr Id kUnchanged = -1;
constexpr float kBladeLean = -25;

// An empty collection stands in when the config manager or the table is absent, so lookups and
// loops here need no null check.
std::shared_ptr<ShopCollection> Table() {
  const ConfigManager* tables = ConfigManager::Instance();
  auto table = tables ? tables->GetConfig<ShopCollection>() : nullptr;
  return table ? table : std::make_shared<ShopCollection>();
}

}  // namespace

UserData& Profile() { return *GSystem::instance()->userData; }

std::shared_ptr<const ShopData> WithId(Id id) { return Table()->GetShopItemData(id); }

std::shared_ptr<const ShopData> AtPosition(Id position) { return (*Table())[position]; }

// Sorts copies, so the table itself stays in its own order.
std::vector<ShopData> InDisplayOrder() {
  const auto table = Table();
  std::vector<ShopData> rows;
  for (const auto& row : *table) rows.push_back(*row);
  std::ranges::stable_sort(rows, {}, &ShopData::Order);
  return rows;
}

bool IsOwned(const ShopData& item) {
  return item.UnlocksBy(ShopUnlockType::Free) || Profile().IsShopItemUnlocked(item.Id);
}

bool IsEquipped(const ShopData& item) {
  if (IsBlade(item)) return Profile().currentWeapon == item.Id;
  return item.Type != ShopData::kSkinType || Profile().currentMC == item.Id;
}

void Preview(const ShopData& item) {
  const int type = IsBlade(item) ? MessageBusType::CHANGE_WEAPON : MessageBusType::CHANGE_MC_SKIN;
  MessageBus::Annouce(Message(type, item));
}

void EndPreview() {
  MessageBus::Annouce(Message(MessageBusType::CHANGE_MC_SKIN));
  MessageBus::Annouce(Message(MessageBusType::CHANGE_WEAPON));
}

void OnItemsChanged(Tracked& owner, const std::function<void(const Message&)>& listener) {
  for (const int type :
       {MessageBusType::CHANGE_MC_SKIN, MessageBusType::CHANGE_WEAPON, MessageBusType::SHOP_BUY_SUCCESS}) {
    MessageBus::Instance()->Subscribe(type, owner, listener);
  }
}

// Whatever is not a blade goes into the skin slot, so a caller that may hold another type has to
// rule it out first, as the daily reward does.
void Equip(const ShopData& item) {
  if (IsBlade(item)) {
    Profile().SetEquip(item.Id, kUnchanged);
  } else {
    Profile().SetEquip(kUnchanged, item.Id);
  }
  Preview(item);
}

// Session 7 and blade 3 are stored as "7,3", which UIBladeOffer splits at the comma again.
void StartBladeSessions(Id blade) {
  Profile().sessionBladeID = Format("{0},{1}", Profile().sessionCount, blade);
}

void ReportFailedVideo() {
  Log::Error("failed to buy item.");
  UIDialogPopup::Tell("Play_ads_is_failed", "Play ads is failed.");
}

// Only the comparison uses the lowered name; the sprite is loaded by the name as the table spells
// it.
void ShowIcon(Image& picture, const ShopData& item) {
  const std::string file = Strings::ToLower(item.FileName);
  const bool upright = item.Type == ShopData::kSkinType || Strings::Contains(file, "saberstick") ||
                       Strings::Contains(file, "kama");
  picture.sprite = Sprite::Load(item.FileName);
  picture.Object().SetLocalAngles({0, 0, upright ? 0 : kBladeLean});
}

}  // namespace shop_items
