/*
 * Turns touches into the character's sideways place, and keeps the song clock, the run's state and
 * the grades of catches. OnStart connects the finger events, and a drag then runs through
 * OnFingerDragMove to ProcessPlayerControl, which moves the character only while play is started.
 * OnFrame does not advance the clock: that takes a call to UpdatePlayerTime, which also does
 * nothing outside the started state.
 */
#include "gameplay/play/Player.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "framework/GUI.h"
#include "framework/input/InputManager.h"
#include "framework/startup/GSystem.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/GamePlayConstant.h"
#include "profile/records/UserData.h"
#include "screens/core/UIMainGame.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/GameAnalyticConstants.h"

namespace {

constexpr float kPerfectDistance = 0.2f;
constexpr float kAmazingDistance = 0.4f;

/// World units for a drag across the whole screen.
float DragGain() {
  // The factors are multiplied whatever the platform, so one left at zero would stop all steering.
  const GamePlayConstant& constants = *GamePlayConstant::Instance();
  return constants.TOUCH_MOVE_X_FACTOR * constants.mc_control_sensitive *
         constants.mc_control_sensitive_plus_forIphone * constants.mc_control_sensitive_plus_forIPad *
         constants.mc_control_sensitive_plus_forAndroid;
}

}  // namespace

ScoreType Player::GradeOf(float distance) {
  // Both bounds are exclusive: 0.1 is Perfect, 0.2 is already Amazing, and 0.4 is ItsOK.
  if (distance < kPerfectDistance) return ScoreType::Perfect;
  return distance < kAmazingDistance ? ScoreType::Amazing : ScoreType::ItsOK;
}

void Player::OnStart() {
  auto& input = *GSystem::instance()->inputManager;
  input.OnFingerDown.Connect(*this, [this](int, Vec2) { OnFingerDown(); });
  input.OnFingerUp.Connect(*this, [this](int finger, Vec2) { OnFingerUp(finger); });
  input.OnFingerDragMove.Connect(
      *this, [this](int finger, Vec2 position, Vec2) { OnFingerDragMove(finger, position); });

  GamePlayConstant& constants = *GamePlayConstant::Instance();
  playerTime = -constants.OFFSET_START_ROAD;
  constants.PLAYER_TIME_PLUS_OFFSET_START_ROAD = 0;
}

void Player::OnDisable() {
  const GSystem* system = GSystem::instance();
  // With the system or its input manager gone, there is nothing to disconnect from.
  if (!system || !system->inputManager) return;
  system->inputManager->OnFingerDown.Disconnect(*this);
  system->inputManager->OnFingerUp.Disconnect(*this);
  system->inputManager->OnFingerDragMove.Disconnect(*this);
}

void Player::OnFrame() {
  if (IsStarted() && isFingerDown) OnPlayerHold.Raise();
}

void Player::GetReady() {
  if (GSystem::instance()->userData->sessionCount == 1) {
    AnalyticService::Send(GameAnalyticConstants::EVENT_FN_SONG_START_ALL, nullptr, ANALYTIC_MODULE::CLOUD);
  }
  playerState = PlayerState::Prepare;
}

void Player::StartGame(bool isLoop) {
  const GamePlayConstant& constants = *GamePlayConstant::Instance();
  playerState = PlayerState::Started;
  // The lead-in counts up to zero: an offset of 2 starts at -2 and, at a multiplier of 1, reaches
  // the song's start after two seconds.
  playerTime = -(isLoop ? constants.OFFSET_START_ROAD_LOOP_GAME : constants.OFFSET_START_ROAD);
}

void Player::OnPlayerFinish() {
  // Raised before the state changes, so listeners do not yet see Finished.
  onPlayerFinish.Raise();
  EndGame();
}

void Player::Clear() {
  cachedPosX = 0;
  life = maxHealth - 1;
  mainCharater->_Reset();
  // Turns of the next run are measured from the start, not from where the last run ended.
  cachePosX_ForRotate = mainCharater->startPosition.x;
  playerState = PlayerState::Prepare;
  playerSubState = PlayerSubState::AliveAll;
}

void Player::UpdatePlayerTime(float multiplier) {
  if (!IsStarted()) return;
  const double step = double(Time::Delta()) * multiplier;
  playerTime += step;
  playerTotalTime += step;
}

void Player::OnFingerDown() {
  if (IsStarted()) OnPlayerTap.Raise();
  isFingerDown = true;
}

void Player::OnFingerUp(int finger) {
  // Lifting another finger does not end the drag; while no finger steers, any lift ends the hold.
  if (steeringFinger_ && steeringFinger_ != finger) return;
  steeringFinger_.reset();
  isFingerDown = false;
  beginPos = Vec2(0);
}

void Player::OnFingerDragMove(int finger, Vec2 position) {
  if (!steeringFinger_) steeringFinger_ = finger;
  if (steeringFinger_ == finger) ProcessPlayerControl(position);
}

void Player::ProcessPlayerControl(Vec2 position) {
  Character& character = *mainCharater;
  if (!IsStarted() || character.isDead) {
    beginPos = Vec2(0);  // or the way made during a pause would count at once when play goes on
    return;
  }
  // The first step of a drag only sets the reference, so touching down elsewhere makes no jump.
  if (beginPos == Vec2(0)) beginPos = position;

  const GamePlayConstant& constants = *GamePlayConstant::Instance();
  const float travel = (position.x - beginPos.x) / Device::Current().ScreenSize().x * DragGain();
  // Travel beyond the edge is dropped, not saved up, so dragging back moves the character at once.
  cachedPosX = std::clamp(cachedPosX + travel, -constants.MC_MOVE_SCALE_X, constants.MC_MOVE_SCALE_X);
  const float x = cachedPosX + character.startPosition.x;

  // Measured from the last turn, not the last step, so slow drags add up: with a threshold of 0.1,
  // steps of 0.04 turn the character on the third, at 0.12.
  if (const float sinceTurn = x - cachePosX_ForRotate; std::abs(sinceTurn) > constants.MIN_DETECT_ROTATE) {
    sinceTurn > 0 ? character.RotateRight() : character.RotateLeft();
    cachePosX_ForRotate = x;
  }

  const Vec3 place = character.Object().Position();
  character.Object().SetPosition({x, place.y, place.z});
  beginPos = position;
}

ScoreType Player::OnBallHitCharacter(Character& character, const Ball& ball) {
  const ScoreType grade =
      GradeOf(std::abs(character.perfectAnchor->Position().x - ball.Object().Position().x));
  character.PlayScoreEffect(grade);
  character.ExpandNeck(grade);
  character.AddScore(grade);
  return grade;
}

void Player::OnBallReachDeadLine(Ball& ball) {
  // Must come before UpdateSubState, which reads the main character's flag.
  ball.character->isDead = true;
  UpdateSubState();
}

void Player::UpdateSubState() {
  playerSubState = mainCharater->isDead ? PlayerSubState::DieAll : PlayerSubState::AliveAll;
}

UIMainGame* Player::uiMainGame() const {
  const GUIManager* screens = GUIManager::instance();
  return screens ? screens->GetGUI<UIMainGame>(GUIName::GUI_UIMainGameHandler) : nullptr;
}

REGISTER_COMPONENT(Player);
