// Writes a colour controller's palette to its targets, one row after another. A row whose target is not set
// is reported once and skipped.
#pragma once

#include <optional>
#include <set>

#include "engine/render/ParticleSystem.h"
#include "themes/stage/StageParts.h"

class MeshRenderer;
class SpriteRenderer;

class PaletteBrush {
 public:
  /// `reportedRows` lasts from one writing to the next.
  PaletteBrush(Component& owner, std::set<int>& reportedRows, float intensity)
      : owner_(owner), reportedRows_(reportedRows), intensity_(intensity) {}

  /// From now on the scaled rows tween to their base colours, whole and unscaled.
  void BlendOver(float seconds) { blendSeconds_ = seconds; }
  bool IsBlending() const { return blendSeconds_.has_value(); }

  // Red, green and blue times the intensity; the alpha is the base colour's unless one is given.
  void Scaled(const MaterialPtr& material, const char* property, Color base, std::optional<float> alpha = {});
  void Scaled(Ref<SpriteRenderer> sprite, Color base, float alpha);
  void ScaledFog(Color base);

  void Set(const MaterialPtr& material, const char* property, Color color);
  void Set(Ref<SpriteRenderer> sprite, Color color);
  void Set(Ref<ParticleSystem> system, Between<Color> startColor);
  /// Sets the start colour and plays, first running ahead by that many seconds, if any.
  void Replay(Ref<ParticleSystem> system, Between<Color> startColor, float secondsAhead);

  // These keep each target's alpha, and use each renderer's own material.
  void Recolor(const Refs<SpriteRenderer>& sprites, Color color);
  void RecolorTints(const Refs<MeshRenderer>& meshes, Color color);
  void FadePlanes(const Refs<MeshRenderer>& meshes, Color color);
  /// Alpha included.
  void SetTints(const Refs<ParticleSystem>& systems, Color color);

 private:
  /// Counts a row.
  bool IsSet(bool hasTarget);
  Color Scale(Color base, float alpha) const { return (base * intensity_).WithAlpha(alpha); }

  Component& owner_;
  std::set<int>& reportedRows_;
  float intensity_;
  std::optional<float> blendSeconds_;
  int row_ = 0;
};
