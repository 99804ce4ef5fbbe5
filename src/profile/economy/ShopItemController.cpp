/*
 * Keeps one shop row and redraws the cell from it, at SetData and whenever the shop's items
 * change. RefreshUI asks shop_items afresh whether the item is owned and equipped, so the cell
 * stores neither. A touch goes the other way, from the toggle to the shop screen.
 */
#include "profile/economy/ShopItemController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "profile/economy/ShopItems.h"
#include "profile/economy/ShopScreen.h"

using Quendral::Utils::Message;

void ShopItemController::SetData(const ShopData& row) {
  // Here rather than on creation, which a cell on a tab that has not been opened yet is still waiting for.
  if (!data_) shop_items::OnItemsChanged(*this, [this](const Message& message) { RefreshUI(message); });
  data_ = row;
  shop_items::ShowIcon(*png, row);
  SizeIcon();
  RefreshUI();
}

void ShopItemController::SizeIcon() { png->Box().SetSize(png->sprite.Size()); }

void ShopItemController::RefreshUI(const Message& message) {
  // Without a row there is nothing to draw.
  if (!data_) return;
  if (shop_items::IsOwned(*data_)) {
    SetUnlocked();
    CheckEquipped(message);
  } else {
    SetLocked();
  }
  // Raised last, for locked and unlocked items alike, so that listeners find the cell's own marks
  // already set.
  onRefreshed.Raise(*data_);
}

void ShopItemController::SetLocked() {
  ShowLock(true);
  // A locked item shows neither mark, while an unlocked one shows exactly one of the two.
  markEquipIcon->SetActive(false);
  markNotEquipIcon->SetActive(false);
}

void ShopItemController::SetUnlocked() { ShowLock(false); }

void ShopItemController::ShowLock(bool locked) {
  lockedStateBG->SetActive(locked);
  lockIcon->SetActive(locked);
  unlockStateBG->SetActive(!locked);
}

void ShopItemController::CheckEquipped(const Message& message) {
  const bool equipped = shop_items::IsEquipped(*data_);
  markEquipIcon->SetActive(equipped);
  markNotEquipIcon->SetActive(!equipped);
  if (!message.data.has_value()) toggle->SetOnSilently(equipped);
}

void ShopItemController::Toggle_OnChanged(bool isOn) {
  // Turning off is ignored, so that only the cell being switched on reports a selection.
  if (isOn && data_) shop->OnCellSelected(*data_);
}

REGISTER_COMPONENT(ShopItemController);
REGISTER_COMPONENT(ShopAPItemController);
