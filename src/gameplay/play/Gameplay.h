// The play loop: runs a built level with its music, repeats it ever faster, spends lives and ends the run.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/level/LevelAsset.h"
#include "gameplay/play/FrameOrder.h"
#include "gameplay/play/ScoreType.h"

class Ball;
class Character;
class DeadLine;
class LevelGenerator;
class PlatformController;
class Player;
class UIMainGame;

class Gameplay : public Component {
 public:
  /// What a run has come to so far.
  struct Run {
    /// The first is 1.
    int pass = 1;
    int catches = 0, misses = 0;
    // Set when the last life is lost.
    int score = 0, coins = 0;
    bool isNewBest = false;
  };

  Ref<Player> player;
  Ref<PlatformController> platform;
  Ref<LevelGenerator> levelGenerator;
  Ref<DeadLine> deadLine;
  LevelAsset currentLevel;
  /// Of the clock, the fall and the music alike.
  float speedMultiplier = 1;
  float speedIncreasePerLoop = 0.2f;

  Event<const LevelAsset&> onLevelStarted;
  /// With the number of the pass, the first included.
  Event<int> onPassStarted;
  Event<const Ball&, ScoreType> onCatch;
  Event<const Ball&> onMiss;
  /// The last life is lost, and the best score and the coins are saved. Not raised for an abandoned run.
  Event<const LevelAsset&, const Run&> onRunEnded;

  const Run& CurrentRun() const { return run_; }

  /// Starts `currentLevel`, which the level generator has built.
  void OnLoadLevelDone();
  void ClearGameplay();

  void OnBallHitCharacter(Character& character, Ball& ball);
  void OnBallReachDeadLine(Ball& ball);

  void PauseGame();
  void ResumeGame();
  void ResumeGameWhenDie();

  // The screens' callbacks.
  void OnPauseButton();
  void OnPauseResult(bool resume);
  void OnTouchToContinueResult();
  void OnHomeButton();

  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  int FrameOrder() const override { return frame_order::kClock; }

 private:
  void SetSpeed(float speed);
  void StartPass(bool isLoop);
  void LoopLevel();
  void SilenceMusic();
  void StartSoundDelay();
  void StartMusicIfDue();
  void LoseSpareLife(Ball& missed);
  void EndRun(Ball& missed);
  void ShowResultPopup();
  void UpdateScreens();

  Ref<UIMainGame> uiMainGame;
  Run run_;
  bool isMusicWaiting_ = false;
};
