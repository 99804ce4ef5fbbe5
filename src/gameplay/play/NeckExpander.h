// The growing neck, and the bulge that runs down it after every catch.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class SpriteRenderer;

class NeckExpander : public Component {
 public:
  /// The parent of the bulges.
  Ref<SceneObject> upperNeckGroup;
  /// One neck piece, at the neck's top.
  Ref<SpriteRenderer> neckTemplate;
  /// The neck itself.
  Ref<SpriteRenderer> firstNeck;
  Ref<SceneObject> body;
  /// In pieces.
  float neckSize = 1;

  /// Grows downwards by that share of a piece.
  void ExpandNeck(float share);
  void PlaySwallowEffect();
  /// Of one piece.
  float GetNeckHeight() const;
  int GetCurrentNeckCount() const { return int(neckSize); }
  void _Reset();

  void OnStart() override;

 private:
  void FitNeck();

  float originalNeckScaleX = 1, baseNeckSizeY = 0;
  /// The latest bulge. Another of the same frame and length would run exactly over it, unseen.
  struct Bulge {
    Ref<SceneObject> object;
    std::int64_t frame = -1;
    float seconds = 0;
  } latest_;
};
