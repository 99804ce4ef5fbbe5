/*
 * Carries a run from a built level to its result. OnLoadLevelDone resets the run and starts the
 * first pass, and from then on the frame step advances the clock, begins the next pass when the
 * level is over and starts the music once it is due. Catches and misses arrive as events: a miss
 * either pauses play for a spare life or ends the run. Delayed calls are bound to this component,
 * so StopTweens cancels whatever is still pending.
 */
#include "gameplay/play/Gameplay.h"

#include "engine/Engine.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "framework/GUI.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/LevelGenerator.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/play/AutoDetectLatency.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/CharacterAutoMove.h"
#include "gameplay/play/DeadLine.h"
#include "gameplay/play/GamePlayConstant.h"
#include "gameplay/play/PlatformController.h"
#include "gameplay/play/Player.h"
#include "profile/records/DinoUserData.h"
#include "screens/core/UIMainGame.h"
#include "screens/core/UIResult.h"

namespace {

constexpr int kMusic = GSystem::BACKGROUND_SOUND_CHANNEL;
constexpr float kPauseFade = 0.5f, kEndFade = 1;
constexpr float kClearDelay = 0.8f, kResultDelay = 1;
constexpr int kPointsPerCoin = 10;

GUIManager& Screens() { return *GUIManager::instance(); }
SoundManager& Sound() { return *SoundManager::instance(); }
DinoUserData& Progress() { return *GSystem::instance()->dinoUserData; }

}  // namespace

void Gameplay::OnStart() {
  player->mainCharater->onBallHit.Connect(*this, &Gameplay::OnBallHitCharacter);
  deadLine->onBallReachDeadLine.Connect(*this, &Gameplay::OnBallReachDeadLine);
}

void Gameplay::OnLoadLevelDone() {
  run_ = {};
  // A replay begins at plain speed, however fast the last run had become.
  SetSpeed(1);
  SilenceMusic();

  uiMainGame = player->uiMainGame();
  if (uiMainGame) {
    uiMainGame->onPauseButton = Bind(*this, &Gameplay::OnPauseButton);
    DelayedCall(*this, GamePlayConstant::Instance()->OFFSET_START_ROAD,
                [this] { uiMainGame->EnablePauseButton(true); });
  }
  onLevelStarted.Raise(currentLevel);
  StartPass(false);
  UpdateScreens();
  OnPause(Engine::Current().IsPaused());  // the player may have left while the level was loading
}

void Gameplay::ClearGameplay() {
  StopTweens(*this);  // no delayed call of this run may act on the next
  isMusicWaiting_ = false;
  platform->ClearGamePlay(*player->mainCharater);
  player->Clear();
  SetSpeed(1);
  Sound().DimSoundAndPause(kMusic, kEndFade);
}

// The clock and the platform must share one speed, or segments would drift away from their note
// times. Change it only through here.
void Gameplay::SetSpeed(float speed) {
  speedMultiplier = speed;
  platform->SetGameSpeed(speed);
}

void Gameplay::StartPass(bool isLoop) {
  // A dead character gets no new notes.
  if (!player->mainCharater->isDead) levelGenerator->CreateBalls(*player->mainCharater);
  player->StartGame(isLoop);
  StartSoundDelay();
  onPassStarted.Raise(run_.pass);
}

void Gameplay::OnFrame() {
  if (!player->IsStarted()) return;
  Character& character = *player->mainCharater;
  if (CharacterAutoMove& autoMove = *character.characterAutoMove; autoMove._enabled) {
    // The next segment may still wait unseen above the view. NextBallOf then makes it now, so
    // there is something to steer to.
    autoMove.AutoPlay(platform->NextBallOf(character));
    autoMove.UpdateGameTime(float(player->playerTotalTime));
  }
  // The clock moves first, so the test for the level's end, the music and the screens all work
  // with this frame's time.
  player->UpdatePlayerTime(speedMultiplier);
  if (PlatformController::IsLevelEnd(player->playerTime, levelGenerator->levelData)) LoopLevel();
  StartMusicIfDue();
  UpdateScreens();
}

void Gameplay::LoopLevel() {
  platform->PullDueRequests();  // a long frame must not carry this pass's notes into the next
  // The step is added, not multiplied: with 0.2 the passes run at 1, 1.2, 1.4 and so on. It is set
  // before StartPass so that the new pass begins at its own speed.
  SetSpeed(speedMultiplier + speedIncreasePerLoop);
  ++run_.pass;
  StartPass(true);
  if (uiMainGame) uiMainGame->ShowSpeedUp(speedMultiplier);
}

/// Ends the music and its fades, and leaves the channel at full volume for what comes next.
void Gameplay::SilenceMusic() {
  Sound().KillAllSoundTransitions();
  Sound().PauseSound(kMusic);
  Sound().ResetVolumeMax();
}

/// The music starts in the frame step, where the clock has this frame's value, and never during a lead-in.
void Gameplay::StartSoundDelay() { isMusicWaiting_ = true; }

void Gameplay::StartMusicIfDue() {
  // What is played now is heard a latency later, and by then the clock has run on at its speed.
  const double position = player->playerTime + AutoDetectLatency::timeLatency * speedMultiplier;
  // With a latency of 0.1 and a speed of 1.2, a clock of 2 gives a position of 2.12. In a lead-in
  // the sum is still negative and the music keeps waiting. After a pause it is already positive,
  // so the music picks up at the current place.
  if (!isMusicWaiting_ || position <= 0) return;
  isMusicWaiting_ = false;
  Sound().SetSoundSpeed(kMusic, speedMultiplier);
  Sound().PlaySoundAt(GSystem::MAIN_SOUND_NAME, kMusic, float(position), false);
}

void Gameplay::OnBallHitCharacter(Character& character, Ball& ball) {
  if (character.isDead) return;  // its score is already recorded
  const ScoreType grade = player->OnBallHitCharacter(character, ball);
  ball.OnHit();
  // Once out of the platform's list the segment is no longer culled, cleared or offered to
  // automatic play.
  platform->RemoveCaught(ball);
  ++run_.catches;
  onCatch.Raise(ball, grade);
}

void Gameplay::OnBallReachDeadLine(Ball& ball) {
  // Segments that touch the line while play is stopped cost no life.
  if (!player->IsStarted()) return;
  ++run_.misses;
  onMiss.Raise(ball);
  // A result of 0 still lets the run go on. Only a negative one ends it.
  player->AddLife(-1) >= 0 ? LoseSpareLife(ball) : EndRun(ball);
}

void Gameplay::LoseSpareLife(Ball& missed) {
  DelayedCall(*this, kClearDelay,
              [this] { platform->RemoveSomeNeckByTime(GamePlayConstant::Instance()->REMOVE_WHEN_DIE_TIME); });
  Screens().HideGUI(GUIName::GUI_UIMainGameHandler);
  Screens().ShowGUI(GUIName::GUI_UITouchToContinue, {Action(Bind(*this, &Gameplay::OnTouchToContinueResult)),
                                                     player->mainCharater->GetScore(), player->GetLife()});
  missed.Flashing();
  PauseGame();
}

void Gameplay::EndRun(Ball& missed) {
  StopTweens(*this);  // an early end must not get its pause button after all
  player->OnBallReachDeadLine(missed);
  platform->OnPlayerDead(*missed.character, missed);

  run_.score = player->mainCharater->GetScore();
  // Whole division drops the rest: 57 points give 5 coins.
  run_.coins = run_.score / kPointsPerCoin;
  // Compared before the new score is stored, as afterwards it could never be greater. Equalling
  // the old best does not count.
  run_.isNewBest = Progress().GetSongScore(currentLevel.ID) < run_.score;
  if (run_.isNewBest) Progress().SetSongScore(currentLevel.ID, run_.score);
  Progress().AddCoin(run_.coins);
  GSystem::instance()->SaveDinoUserData();

  Sound().DimSoundAndPause(kMusic, kEndFade);
  player->EndGame();
  if (uiMainGame) uiMainGame->EnablePauseButton(false);
  // Has to follow the StopTweens above, which would cancel it.
  DelayedCall(*this, kResultDelay, [this] { ShowResultPopup(); });
  // Raised last, so listeners get a complete run_ and the progress is already saved.
  onRunEnded.Raise(currentLevel, run_);
}

void Gameplay::ShowResultPopup() {
  Screens().HideGUI(GUIName::GUI_UIMainGameHandler);
  Screens().ShowGUI(GUIName::GUI_UIResultHandler, {Action(Bind(*this, &Gameplay::OnHomeButton)), run_.coins});
  UpdateScreens();
}

void Gameplay::UpdateScreens() {
  const int score = player->mainCharater->GetScore();
  if (uiMainGame) {
    uiMainGame->UpdateCharacterScoreUI(score);
    // The speed stops growing near four million, where a float loses each step, so this product fits.
    uiMainGame->UpdateSpeedAndTempo(speedMultiplier,
                                    int(speedMultiplier * float(levelGenerator->levelData.Tempo())));
  }
  // Null while the result screen is not there. Otherwise it gets the stored best, which EndRun has
  // already updated.
  if (auto* result = Screens().GetGUI<UIResult>(GUIName::GUI_UIResultHandler)) {
    result->UpdateResultUIScore(score, Progress().GetSongScore(currentLevel.ID));
  }
}

void Gameplay::PauseGame() {
  player->PlayerPause();
  platform->Pause();
  Sound().DimSoundAndPause(kMusic, kPauseFade);
}

void Gameplay::ResumeGame() {
  player->PlayerResume();
  platform->Resume();
  // The fade of the pause may still be running. Unless it is ended first, it could silence the
  // music that is about to start again.
  SilenceMusic();
  StartSoundDelay();
}

void Gameplay::ResumeGameWhenDie() {
  player->PlayerResume();
  platform->ResumeWhenDie();
  SilenceMusic();
  StartSoundDelay();
}

void Gameplay::OnPause(bool paused) {
  // Only leaving the app acts here. Coming back does nothing, since play goes on when the player
  // answers the pause screen.
  if (paused && player->IsStarted()) OnPauseButton();
}

void Gameplay::OnPauseButton() {
  Log::Info(EnumName(player->GetPlayerState()));
  if (!player->IsStarted()) return;
  PauseGame();
  const std::function<void(bool)> onAnswer = Bind(*this, &Gameplay::OnPauseResult);
  Screens().ShowGUI(GUIName::GUI_UIPauseHandler, {onAnswer});
}

void Gameplay::OnPauseResult(bool resume) { resume ? ResumeGame() : OnHomeButton(); }

void Gameplay::OnTouchToContinueResult() {
  ResumeGameWhenDie();
  Screens().ShowGUI(GUIName::GUI_UIMainGameHandler, {player->GetLife()});
  if (uiMainGame) uiMainGame->onPauseButton = Bind(*this, &Gameplay::OnPauseButton);
}

void Gameplay::OnHomeButton() {
  Screens().HideGUI(GUIName::GUI_UIMainGameHandler);
  LevelManager::Instance()->BackToHome();
}

REGISTER_COMPONENT(Gameplay);
