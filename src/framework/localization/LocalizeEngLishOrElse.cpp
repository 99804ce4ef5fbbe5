/*
 * Acts once, at start: for a language other than English it hides englishGroup and shows
 * otherGroup, while for English both stay as they were.
 */
#include "framework/localization/LocalizeEngLishOrElse.h"

#include "framework/localization/LocalizeManager.h"

void LocalizeEngLishOrElse::OnStart() {
  if (LocalizeManager::PlayerLanguage() == "English") return;
  for (const Ref<SceneObject>& object : englishGroup) {
    if (object) object->SetActive(false);
  }
  for (const Ref<SceneObject>& object : otherGroup) {
    if (object) object->SetActive(true);
  }
}

REGISTER_COMPONENT(LocalizeEngLishOrElse);
