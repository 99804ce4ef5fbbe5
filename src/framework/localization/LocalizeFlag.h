// Shows the flag of the player's language.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;

class LocalizeFlag : public Component {
 public:
  /// Three wide by two high.
  static Sprite FlagOf(std::string_view language);

  void Subscribe();
  void UnSubscribe();
  void Refresh();

  void OnEnable() override;
  void OnDisable() override { UnSubscribe(); }
  void OnDestroy() override { UnSubscribe(); }

  /// Built showing the flag of `languageCur`.
  Ref<Image> imgFlag;
  std::string languageCur = "English";
};
