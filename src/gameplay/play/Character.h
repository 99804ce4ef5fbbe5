// The long-necked animal: it catches segments, keeps the score, grows its neck and turns to where it goes.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/play/ScoreType.h"
#include "themes/CharacterName.h"

class Ball;
class CharacterAutoMove;
class CharacterScoreEffect;
class CharacterSkinController;
class NeckExpander;
struct ThemePack;

class Character : public Component {
 public:
  Ref<NeckExpander> neckExpander;
  Ref<CharacterScoreEffect> scoreEffectPlayer;
  Ref<CharacterAutoMove> characterAutoMove;
  Ref<CharacterSkinController> skinController;
  /// Pushed down as the neck grows.
  Ref<SceneObject> body;
  /// Carries head, neck and body; this is what turns and rises.
  Ref<SceneObject> charObj;
  /// The catch point.
  Ref<SceneObject> perfectAnchor;
  Event<Character&, Ball&> onBallHit;

  /// Lanes and drag limits are measured from here.
  Vec3 startPosition{0};
  CharacterName characterName{};
  bool startRotateLeft = false, isRotateLeft = false, isDead = false;
  int score = 0;
  /// Over all runs.
  int perfectCount = 0, amazingCount = 0, itsOKCount = 0;

  void PlayScoreEffect(ScoreType grade);
  void ExpandNeck(ScoreType grade);
  void AddScore(ScoreType grade);
  int GetScore() const { return score; }
  int GetCatchCount() const { return perfectCount + amazingCount + itsOKCount; }
  float GetScoreTypePercentage(ScoreType grade) const;
  Vec3 GetBodyPos() const;
  float GetNeckHeight() const;

  void ChangeSkin(const ThemePack& pack);
  void RotateLeft() { Face(true); }
  void RotateRight() { Face(false); }
  /// Rises until the body stands where the head was.
  void MoveToTop(std::function<void()> onComplete);
  void _Reset();

  void OnStart() override;
  void OnTriggerEnter(Trigger& other) override;

 private:
  void Face(bool left);

  Vec3 originalBodyPos{0};
};
