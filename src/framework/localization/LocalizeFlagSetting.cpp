/*
 * Gives a button the active sprite when its object's name equals the player's language, and the
 * inactive one otherwise. LocalizeManager::RefeshAllText does not reach this component, so call
 * Refresh after a change made while it is enabled.
 */
#include "framework/localization/LocalizeFlagSetting.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/localization/LocalizeManager.h"

void LocalizeFlagSetting::Refresh() {
  const std::string language = LocalizeManager::PlayerLanguage();
  for (const Ref<Button>& button : btnArr) {
    Image* image = button ? button->Object().GetInChildren<Image>(true) : nullptr;
    if (image) image->sprite = button->Object().name == language ? spr_active : spr_unactive;
  }
}

void LocalizeFlagSetting::CollectButtons() {
  // A list that is already filled is kept, so repeated calls add no duplicates.
  if (!btnArr.empty()) return;
  for (Button* button : Object().GetAllInChildren<Button>(true)) btnArr.emplace_back(button);
}

REGISTER_COMPONENT(LocalizeFlagSetting);
