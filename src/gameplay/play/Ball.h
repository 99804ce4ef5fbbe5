// One falling neck segment. It bursts when caught, flashes when missed, and then returns to its pool.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "gameplay/play/FrameOrder.h"

class Character;
class ParticleSystem;
class SpriteRenderer;

class Ball : public Component {
  // First, beside what the frame step reads with it.
  bool isStarted = false;

 public:
  static constexpr std::string_view kTag = "Ball";

  /// Where a segment stands in the spawner's list: by the request it came from, then by its place in it.
  struct SpawnOrder {
    std::int64_t request = 0;
    std::int64_t segment = 0;
    auto operator<=>(const SpawnOrder&) const = default;
  };

  /// The segment of that collider, if it is one's.
  static Ball* Of(const Trigger& collider);

  /// Read with whether it is started every frame, so kept beside it.
  float speedMultiplier = 1;
  Ref<SpriteRenderer> spriteRenderer;
  /// Bursts at the segment when it is caught; all segments may share it.
  Ref<ParticleSystem> explodeParticle;
  Ref<Trigger> collider;
  Ref<Character> character;

  /// Of its note; the same for all segments of a long one.
  float timeAppear = 0;
  /// The same moment in the player's total time, which orders the notes of different passes.
  double totalTimeAppear = 0;
  SpawnOrder spawnOrder;

  /// It falls while started. One that is not started takes no frame step, so that the many caught segments
  /// waiting to go back to the pool cost a frame nothing.
  void SetStarted(bool started);
  bool IsStarted() const { return isStarted; }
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
