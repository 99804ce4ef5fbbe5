// The person playing: the state of play, the clock, the drag control, the grading of catches and the spare
// lives.
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "gameplay/play/ScoreType.h"

class Ball;
class Camera;
class Character;
class Obstacle;
class UIMainGame;

class Player : public Component {
 public:
  enum class PlayerState { None, Prepare, Started, Continue, Interrupt, Paused, Finished };
  enum class PlayerSubState { AliveAll, MainCharacterDied, OpponentDied, DieAll };

  Event<> onPlayerFinish, OnPlayerTap, OnPlayerHold;
  Event<Obstacle&> onPlayerDied;
  Event<Ball&> onBlockSlashed, onBallMissed;
  Ref<Camera> gameCamera;
  Ref<Character> mainCharater;

  PlayerState playerState = PlayerState::None;
  PlayerSubState playerSubState = PlayerSubState::AliveAll;
  /// Seconds of song time, negative during a lead-in. Summed in single precision it would drift off the
  /// music.
  double playerTime = 0;
  /// Advances with the clock and is never reset.
  double playerTotalTime = 0;
  int maxHealth = 3;
  /// Spare lives.
  int life = maxHealth - 1;
  float intensityCameraShake = 1;
  int ballMissedCount = 0;
  bool isFingerDown = false;

  /// The grade of a catch at that sideways distance from the catch point.
  static ScoreType GradeOf(float distance);

  PlayerState GetPlayerState() const { return playerState; }
  bool IsStarted() const { return playerState == PlayerState::Started; }
  void GetReady();
  void StartGame(bool isLoop);
  void PlayerPause() { playerState = PlayerState::Paused; }
  void PlayerResume() { playerState = PlayerState::Started; }
  void Prepare_For_Continue() { playerState = PlayerState::Continue; }
  void Run_From_Prepare_Continue() { PlayerResume(); }
  void Revive() { PlayerResume(); }
  void EndGame() { playerState = PlayerState::Finished; }
  void OnPlayerFinish();
  /// Makes ready for the next run.
  void Clear();

  void UpdatePlayerTime(float multiplier);
  /// `position` is the finger's, in screen pixels.
  void ProcessPlayerControl(Vec2 position);

  int GetLife() const { return life; }
  int AddLife(int delta) { return life += delta; }
  /// Grades, rewards and returns the grade.
  ScoreType OnBallHitCharacter(Character& character, const Ball& ball);
  void OnBallReachDeadLine(Ball& ball);
  void UpdateSubState();

  SceneObject& transformCached() const { return Object(); }
  UIMainGame* uiMainGame() const;

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void OnFingerDown();
  void OnFingerUp(int finger);
  void OnFingerDragMove(int finger, Vec2 position);

  /// The first finger that drags steers alone until it is lifted.
  std::optional<int> steeringFinger_;
  /// The finger at the last drag step; zero while there is no drag.
  Vec2 beginPos{0};
  /// The character's sideways offset from its start.
  float cachedPosX = 0;
  /// Where the character last turned.
  float cachePosX_ForRotate = 0;
};
