// One stage light: the drawables under its object, switched on and off together by their alpha alone.
#pragma once

#include "themes/stage/StageParts.h"

class Drawable;
class MeshRenderer;
class SpriteRenderer;

enum class LedLightType {
  CameraShake,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  InsideWalk,
  OutSideWalk,
  FogColor
};

class LedLight : public Component {
 public:
  Refs<SpriteRenderer> spriteRenderers;
  Refs<MeshRenderer> meshRenderers;
  Refs<ParticleSystem> particleSystemRenderers;
  LedLightType lightType = LedLightType::BottomLeft;

  /// For builders: fills the three lists from the objects below.
  void CollectRenderers();

  /// Records the authored brightness and gives the light materials of its own, once. The two switches begin
  /// with it.
  void KeepOriginalAlpha();
  // The flash and the fades move only what has been recorded, so before that they leave the light alone.
  /// A flash.
  void SetLightInstant() { StartRoutine(TurnOnOffLight()); }
  void SetFadeInLight(float duration) { Fade(true, duration); }
  void SetFadeOutLight(float duration) { Fade(false, duration); }
  void SetAllToZeroAlpha() { Switch(false); }
  void SetAllToFullAlpha() { Switch(true); }

 protected:
  void JoinGroup(LedLightType type);

 private:
  /// A sprite, or the first of the meshes or particle systems that share a material.
  struct Lamp {
    enum class Kind { Sprite, TintedMesh, PlainMesh, Particles };

    Ref<Drawable> drawable;
    Kind kind;
    float originalAlpha;

    float Alpha() const;
    void SetAlpha(float alpha) const;
  };

  void RecordMaterials(const Refs<Drawable>& drawables, bool areParticles);
  void Switch(bool on);
  /// To dark or to the recorded alpha.
  void Turn(bool on);
  void Fade(bool on, float duration);
  Routine TurnOnOffLight();

  std::vector<Lamp> lamps_;
  bool isInitKeepOriginalAlpha = false;
};

/// A light that joins its group at the cue driver when it starts.
template <LedLightType kGroup>
class GroupLight : public LedLight {
 public:
  void OnStart() override { JoinGroup(kGroup); }
};

using TopLeftLed = GroupLight<LedLightType::TopLeft>;
using TopRightLed = GroupLight<LedLightType::TopRight>;
using BottomLeftLight = GroupLight<LedLightType::BottomLeft>;
using BottomRightLight = GroupLight<LedLightType::BottomRight>;
using InsideWalk = GroupLight<LedLightType::InsideWalk>;
using OutsideWalk = GroupLight<LedLightType::OutSideWalk>;
using FogColor = GroupLight<LedLightType::FogColor>;
