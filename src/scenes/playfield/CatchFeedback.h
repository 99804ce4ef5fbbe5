// Answers every catch with its word, a ring and a nod of the head, and marks a miss where it happened.
#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "gameplay/play/ScoreType.h"

class Ball;
class Gameplay;
class SpriteRenderer;
class WorldText;

namespace field {

class Ring;

class CatchFeedback : public Component {
 public:
  explicit CatchFeedback(Gameplay& gameplay);

  void OnAttach() override;
  void OnStart() override;
  void OnLateFrame() override;

 private:
  void OnCatch(const Ball& ball, ScoreType grade);
  void OnMiss(const Ball& ball);
  /// `preferredSide` is -1 for the left, 1 for the right, 0 for none.
  void ShowWord(ScoreType grade, Vec3 place, float seconds, float preferredSide);
  void ShowRing(ScoreType grade, Vec3 place, int pulses);
  /// A squash of the head that springs back.
  void Nod(SceneObject& head);

  /// What one of the looks was last started with, and how it was left.
  struct Look {
    ScoreType grade{};
    Vec3 place{0};
    float seconds = 0, side = 0;
    Vec3 position{0}, scale{0};
    Color color;
    bool operator==(const Look&) const = default;
  };
  /// Another start in the same frame, from the same, on a look that nothing has changed since, would play
  /// exactly over the last one, unseen: many catches in one frame start each look once.
  struct Started {
    bool Repeats(const Look& now) const;

    std::int64_t frame = -1;
    Look look;
    Tween tween;
  };

  Ref<Gameplay> gameplay_;
  Ref<WorldText> word_;
  /// Of the animal's x, or of the missed note's.
  float wordSide_ = 1;
  bool wordBesideAnimal_ = false;
  Ref<Ring> ring_;
  Started wordStarted_, ringStarted_, nodStarted_;
};

}  // namespace field
