// A number of up to three digit sprites on a play-field object, shown while the content tool is on.
#pragma once

#include <array>
#include <map>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

class BlockDebugText : public Component {
 public:
  /// From left to right.
  std::array<Ref<SpriteRenderer>, 3> digits;
  /// The sprites "0" to "9".
  std::map<std::string, Sprite> spriteAtlas;

  /// Shows the last three digits, without leading zeros.
  void SetNumber(int number);

  void OnEnable() override;
};
