// Dresses images for Christmas, by the profile's flag, whenever it is enabled.
#pragma once

#include "engine/core/Color.h"
#include "themes/seasons/SeasonalUnit.h"

class AnimationPlayer;

class XmasEventUnit : public SeasonalUnit {
 public:
  std::vector<Sprite> sprArrayXMas;
  bool preventRunWhenEnabled = false;
  /// Recolours the images by turns, the second colour first, instead of changing their sprites.
  bool overrideToChangeColorOnly = false;
  Color normal_color1, normal_color2, xmas_color1, xmas_color2;

  /// For builders.
  void CollectImages() { CollectImagesFor(sprArrayXMas); }

  void Refresh() override;
  void ChangeSpriteToXmas() { Dress(sprArrayXMas); }
  void ChangeSpriteToNormal() { Dress(sprArrayNormal); }
  void ChangeColorSpriteToXmas() { Recolor(xmas_color1, xmas_color2); }
  void ChangeColorSpriteToNormal() { Recolor(normal_color1, normal_color2); }

  void OnEnable() override;

 private:
  void Recolor(Color odd, Color even);
};

/// Plays one of two clips instead.
class XmasAnimBackground : public XmasEventUnit {
 public:
  Ref<AnimationPlayer> anim;
  std::string anim_ON, anim_OFF;

  void Refresh() override;
};

struct XmasManager {};
