// Automatic play: steers a character to each next segment, off its middle by as much as a drawn grade allows.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/play/AIParamCollection.h"
#include "gameplay/play/ScoreType.h"

class Ball;
class Character;
class Painter;

class CharacterAutoMove : public Component {
 public:
  /// The weights of the grades.
  struct AutoMoveParams {
    float perfectRate = 0, amazingRate = 0, itsOKRate = 0, ohNoRate = 0;
    float reactionTime = 0, reactionRange = 0;

    float GetTotalWeight() const { return perfectRate + amazingRate + itsOKRate + ohNoRate; }
    std::string ToString() const;
  };
  /// A row of the opponent table, and how often it has come up.
  struct AutoMoveUpdateData {
    AIParamData aiParam;
    float lastUpdateTime = 0;
    int lastUpdateIndex = 0;
  };

  bool _enabled = false, showDebug = false;
  Ref<Character> targetedCharacter, opponentCharacter;
  /// The clock of the schedule.
  float currentGameTime = 0;
  std::vector<AutoMoveUpdateData> autoMoveUpdateDatas;
  AutoMoveParams autoMoveParams;

  /// One frame's steering.
  void AutoPlay(Ball* nextBall);
  ScoreType GetScoreTypeBaseOnProbability() const;
  void UpdateGameTime(float value) { currentGameTime = value; }
  /// Adds the rows that are due to the weights.
  void UpdateAutoMoveParams(Character& opponent);
  void UpdateAutoMoveParams(AutoMoveUpdateData& entry, Character& opponent);
  void _Reset() { autoMoveParams = {}; }
  /// Empty unless `showDebug` is on and there is an opponent.
  std::string DebugText() const;

  void OnStart() override;

 private:
  void DrawDebug(Painter& painter) const;

  Ref<Ball> targetedBall;
  float savedTargetedPos = 0;
};
