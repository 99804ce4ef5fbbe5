// Answers every catch with its word, a ring and a nod of the head, and marks a miss where it happened.
#pragma once

#include "engine/core/Math.h"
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

  Ref<Gameplay> gameplay_;
  Ref<WorldText> word_;
  /// Of the animal's x, or of the missed note's.
  float wordSide_ = 1;
  bool wordBesideAnimal_ = false;
  Ref<Ring> ring_;
};

}  // namespace field
