#include "gameplay/play/PlatformController.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/GamePlayConstant.h"
#include "gameplay/play/Player.h"
#include "themes/tm_DBTheme.h"

namespace {

constexpr float kSegmentSeconds = LevelData::NoteData::kSegmentSeconds;
constexpr double kSpawnAhead = 3;
constexpr float kCullDepth = 20;
constexpr int kSparedOnResume = 4;
constexpr float kLingerSeconds = 1;

void DestroyAll(const std::vector<Ref<Ball>>& balls) {
  for (const auto& ball : balls) ball->Destroy();
}

}  // namespace

float PlatformController::GetCorrespondingPosX(Line lane) {
  const float band = 2 * GamePlayConstant::Instance()->MC_MOVE_SCALE_X;
  const float laneWidth = band / float(Line::Count);
  return laneWidth * 0.5f + (laneWidth * float(lane) - band * 0.5f);
}

bool PlatformController::CanSeeByCamera(const Camera& camera, const SceneObject& object) {
  return object.Position().y > camera.Object().Position().y - kCullDepth;
}

void PlatformController::InitPool() {
  if (!ballPool) ballPool = Pool::Find(ballTemplate.name);
}

void PlatformController::OnFrame() {
  if (!player->IsStarted()) return;
  PullDueRequests();

  const int period = GamePlayConstant::Instance()->POOL_FRAME_RATE_PER_UPDATE;
  if (++frameSinceLevelLoaded % period != 0) return;
  const auto isOutOfView = [this](const Ball& ball) { return !CanSeeByCamera(*gameCamera, ball.Object()); };
  for (const auto& ball : TakeBalls(isOutOfView)) ball->Release();
}

void PlatformController::RequestCreateBall(int order, float timeAppear, float duration, Line line,
                                           Character& character) {
  createBallRequests.push_back({order, timeAppear, duration, line, character});
}

void PlatformController::PullDueRequests() {
  const double clock = player->playerTime;
  const auto isDue = [clock](const CreateBallRequest& request) {
    return request.timeAppear - clock < kSpawnAhead;
  };
  for (const CreateBallRequest& request : createBallRequests) {
    if (isDue(request)) CreateSingleBall(request);
  }
  std::erase_if(createBallRequests, isDue);
}

void PlatformController::CreateSingleBall(const CreateBallRequest& request) {
  if (request.duration <= 0) return;
  const Character& character = *request.character;
  const ThemePack* pack = tm_DBTheme::Instance()->GetTheme(character.characterName);
  const float x = GetCorrespondingPosX(request.line) + character.startPosition.x;
  const float dropSpeed = GamePlayConstant::Instance()->NOTE_DROP_SPEED;

  const int count = int(std::ceil(request.duration / kSegmentSeconds));
  for (int i = 0; i < count; ++i) {
    const double secondsAhead = request.timeAppear + double(kSegmentSeconds) * i - player->playerTime;
    Ball& ball = *ballPool->Take({x, secondsAhead * dropSpeed, 0}).Get<Ball>();
    ball.timeAppear = request.timeAppear;
    ball.totalTimeAppear = TotalTimeOf(request.timeAppear);
    ball.character = request.character;
    if (pack) ball.spriteRenderer->sprite = pack->m_Neck;
    ball.speedMultiplier = currentGameSpeed;
    ball.isStarted = player->IsStarted();
    ballList.emplace_back(ball);
  }
}

double PlatformController::TotalTimeOf(float noteTime) const {
  return player->playerTotalTime - player->playerTime + noteTime;
}

Ball* PlatformController::NextBallOf(const Character& character) const {
  const auto next =
      std::ranges::find_if(ballList, [&](const auto& ball) { return ball->character == &character; });
  return next == ballList.end() ? nullptr : next->Get();
}

void PlatformController::SetAllStarted(bool started) {
  for (const auto& ball : ballList) ball->isStarted = started;
}

void PlatformController::Resume() {
  int seen = 0;
  DestroyAll(TakeBalls([&seen](const Ball&) { return ++seen <= kSparedOnResume; }));
  SetAllStarted(true);
}

void PlatformController::RemoveBall(Ball& ball) {
  ball.Release();
  std::erase(ballList, &ball);
}

void PlatformController::RemoveSomeNeckByTime(float span) {
  // The limit is inclusive, whatever the rounding of the total time.
  constexpr double kRounding = 1e-6;
  const double oldest = ballList.empty() ? TotalTimeOf(0) : ballList.front()->totalTimeAppear;
  const double limit = oldest + span + kRounding;
  DestroyAll(TakeBalls([limit](const Ball& ball) { return ball.totalTimeAppear <= limit; }));
  std::erase_if(createBallRequests,
                [&](const auto& request) { return TotalTimeOf(request.timeAppear) <= limit; });
}

void PlatformController::OnPlayerDead(Character& character, Ball& hitBall) {
  for (const auto& ball : TakeAllOf(character)) {
    ball->isStarted = false;
    lingering_.push_back(ball);
  }
  DelayedCall(*this, kLingerSeconds, [this] { DestroyAll(std::exchange(lingering_, {})); });
  hitBall.Flashing();
}

void PlatformController::ClearGamePlay(Character& character) {
  StopTweens(*this);
  DestroyAll(std::exchange(lingering_, {}));
  DestroyAll(TakeAllOf(character));
}

std::vector<Ref<Ball>> PlatformController::TakeBalls(const std::function<bool(const Ball&)>& matches) {
  std::vector<Ref<Ball>> taken, kept;
  for (const auto& ball : ballList) (matches(*ball) ? taken : kept).push_back(ball);
  ballList = std::move(kept);
  return taken;
}

std::vector<Ref<Ball>> PlatformController::TakeAllOf(const Character& character) {
  std::erase_if(createBallRequests, [&](const auto& request) { return request.character == &character; });
  return TakeBalls([&](const Ball& ball) { return ball.character == &character; });
}

REGISTER_COMPONENT(PlatformController);
