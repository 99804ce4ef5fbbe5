// Colour-swap units: a current and an alternate colour, and the targets that share them.
#pragma once

#include "engine/core/Color.h"
#include "themes/stage/StageParts.h"

class MeshRenderer;
class SpriteRenderer;

template <class Target>
struct ColorChangeUnit {
  Color color1, color2;
  std::vector<Target> collection;

  void ColorSwap() { std::swap(color1, color2); }
};

struct ColorChangeUnit_SpriteRenderer : ColorChangeUnit<Ref<SpriteRenderer>> {
  void SwitchColor() const;
};

struct ColorChangeUnit_MeshRenderer : ColorChangeUnit<Ref<MeshRenderer>> {
  bool isChangeColor = true;
  /// The tint changes at once; the main colour by a short tween.
  bool isTintColor = false;

  void SwitchColor() const;
  void ColorSwap();
};

struct ColorChangeUnit_ParticleSystemRenderer_SingleColor : ColorChangeUnit<Ref<ParticleSystem>> {
  void SwitchColor() const;
};

struct ColorChangeUnit_ParticleSystemRenderer_MinMaxGradient {
  Color color1_min, color1_max, color2_min, color2_max;
  Refs<ParticleSystem> collection;

  void SwitchColor() const;
  void ColorSwap();
};

struct ColorChangeUnit_Emission : ColorChangeUnit<MaterialPtr> {
  void SwitchColor() const;
};

struct ColorChangeUnit_ParticleSystemRenderer_Material : ColorChangeUnit<Ref<ParticleSystem>> {
  bool isTintColor = false;

  void SwitchColor();
};

/// These mark the objects of a stage's first and second colour set.
class Theme_Color_Unit_1 : public Component {};
class Theme_Color_Unit_2 : public Component {};
