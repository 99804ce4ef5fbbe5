/*
 * Keeps a flag image in step with the player's language, subscribing to LocalizeManager while
 * enabled and refreshing at once on enabling.
 */
#include "framework/localization/LocalizeFlag.h"

#include "engine/ui/Image.h"
#include "framework/localization/LocalizeManager.h"

Sprite LocalizeFlag::FlagOf(std::string_view language) {
  return Sprite::Load("Flag/flag_" + std::string(language));
}

void LocalizeFlag::OnEnable() {
  Subscribe();
  Refresh();
}

void LocalizeFlag::Subscribe() { LocalizeManager::Subscride(*this); }

void LocalizeFlag::UnSubscribe() { LocalizeManager::UnSubscride(*this); }

void LocalizeFlag::Refresh() {
  const std::string language = LocalizeManager::PlayerLanguage();
  // Without an image languageCur stays unchanged, so a later Refresh can still set the flag.
  if (languageCur == language || !imgFlag) return;
  languageCur = language;
  imgFlag->sprite = FlagOf(language);
}

REGISTER_COMPONENT(LocalizeFlag);
