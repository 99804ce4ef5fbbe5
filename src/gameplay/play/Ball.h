// One falling neck segment. It bursts when caught, flashes when missed, and then returns to its pool.
#pragma once

#include <string_view>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "gameplay/play/FrameOrder.h"

class Character;
class ParticleSystem;
class SpriteRenderer;

class Ball : public Component {
 public:
  static constexpr std::string_view kTag = "Ball";

  /// The segment of that collider, if it is one's.
  static Ball* Of(const Trigger& collider);

  Ref<SpriteRenderer> spriteRenderer;
  Ref<ParticleSystem> explodeParticle;
  Ref<Trigger> collider;
  Ref<Character> character;

  /// Falls while this is set.
  bool isStarted = false;
  /// Of its note; the same for all segments of a long one.
  float timeAppear = 0;
  /// The same moment in the player's total time, which orders the notes of different passes.
  double totalTimeAppear = 0;
  float speedMultiplier = 1;

  void SetStarted(bool started) { isStarted = started; }
  void OnHit();
  /// Takes the segment out of play. The caller removes it from the spawner's list.
  void Destroy();
  /// Hands the segment back to its pool at once.
  void Release();
  void _Reset();
  void Flashing();
  float GetHeight() const;

  void OnFrame() override;
  int FrameOrder() const override { return frame_order::kFall; }

 private:
  void SetInPlay(bool inPlay);
  Routine ReleaseLater();
};
