#include "gameplay/play/PlatformController.h"

#include <algorithm>

#include "engine/core/Time.h"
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
/// A long note's segments are made this far ahead of the clock at most, which is well above the screen:
/// the rest wait in a tail. No shipped song has a note so long that it has one.
constexpr double kMakeAhead = 2 * kSpawnAhead;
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
  FallTails();
  if (!player->IsStarted()) return;
  GrowTails();
  PullDueRequests();

  const int period = GamePlayConstant::Instance()->POOL_FRAME_RATE_PER_UPDATE;
  if (++frameSinceLevelLoaded % period != 0) return;
  const auto isOutOfView = [this](const Ball& ball) { return !CanSeeByCamera(*gameCamera, ball.Object()); };
  for (const auto& ball : TakeBalls(isOutOfView)) ball->Release();
}

void PlatformController::RequestCreateBall(int order, float timeAppear, float duration, Line line,
                                           Character& character) {
  if (createBallRequests.empty()) requestsInOrder_ = true;
  if (!createBallRequests.empty() && !(createBallRequests.back().timeAppear <= timeAppear))
    requestsInOrder_ = false;
  createBallRequests.push_back({order, timeAppear, duration, line, character});
}

void PlatformController::PullDueRequests() {
  const double clock = player->playerTime;
  const auto isDue = [clock](const CreateBallRequest& request) {
    return request.timeAppear - clock < kSpawnAhead;
  };
  if (createBallRequests.empty()) requestsInOrder_ = true;
  if (requestsInOrder_) {
    // The due ones are those at the front, and the first that is not due ends the pull.
    while (!createBallRequests.empty() && isDue(createBallRequests.front())) {
      const CreateBallRequest request = createBallRequests.front();
      createBallRequests.pop_front();
      CreateSingleBall(request);
    }
    return;
  }
  for (const CreateBallRequest& request : createBallRequests) {
    if (isDue(request)) CreateSingleBall(request);
  }
  std::erase_if(createBallRequests, isDue);
}

void PlatformController::CreateSingleBall(const CreateBallRequest& request) {
  if (request.duration <= 0) return;
  Tail source{.request = request,
              .sequence = ++spawned_,
              .count = int(std::ceil(request.duration / kSegmentSeconds)),
              .clock = player->playerTime,
              .totalTimeAppear = TotalTimeOf(request.timeAppear),
              .speedMultiplier = currentGameSpeed,
              .isStarted = player->IsStarted()};
  const double reach = kMakeAhead * GamePlayConstant::Instance()->NOTE_DROP_SPEED;
  for (int i = 0; i < source.count; ++i) {
    const double height = HeightOf(source, i);
    if (reach > 0 && height >= reach) {
      source.next = i;
      tails_.push_back(source);
      return;
    }
    MakeSegment(source, i, height);
  }
}

Ball& PlatformController::MakeSegment(const Tail& source, int index, double height) {
  const CreateBallRequest& request = source.request;
  const Character& character = *request.character;
  const ThemePack* pack = tm_DBTheme::Instance()->GetTheme(character.characterName);
  const float x = GetCorrespondingPosX(request.line) + character.startPosition.x;
  Ball& ball = *ballPool->Take({x, height, 0}).Get<Ball>();
  ball.timeAppear = request.timeAppear;
  ball.totalTimeAppear = source.totalTimeAppear;
  ball.character = request.character;
  if (pack) ball.spriteRenderer->sprite = pack->m_Neck;
  ball.speedMultiplier = source.speedMultiplier;
  ball.SetStarted(source.isStarted);
  ball.spawnOrder = {source.sequence, index};
  ballList.Insert(ball);
  return ball;
}

double PlatformController::HeightOf(const Tail& tail, int index) const {
  const double secondsAhead = tail.request.timeAppear + double(kSegmentSeconds) * index - tail.clock;
  return secondsAhead * GamePlayConstant::Instance()->NOTE_DROP_SPEED - tail.fallen;
}

// The segments of a tail fall with it, step by step as they would have, so that they are made in place.
void PlatformController::FallTails() {
  const float dropSpeed = GamePlayConstant::Instance()->NOTE_DROP_SPEED;
  for (Tail& tail : tails_) {
    if (!tail.isStarted) continue;
    const float way = dropSpeed * Time::Delta() * tail.speedMultiplier;
    tail.fallen += way;
  }
}

void PlatformController::GrowTails() {
  const double reach = kMakeAhead * GamePlayConstant::Instance()->NOTE_DROP_SPEED;
  for (Tail& tail : tails_) {
    while (tail.next < tail.count && HeightOf(tail, tail.next) < reach) {
      MakeSegment(tail, tail.next, HeightOf(tail, tail.next));
      ++tail.next;
    }
  }
  std::erase_if(tails_, [](const Tail& tail) { return tail.next >= tail.count; });
}

PlatformController::Tail* PlatformController::TailBefore(const Ball::SpawnOrder* order,
                                                         const Character* character) {
  // The tails are in the order of their requests' spawns.
  const auto first = std::ranges::find_if(
      tails_, [&](const Tail& tail) { return !character || tail.request.character == character; });
  if (first == tails_.end() || (order && !(first->NextOrder() < *order))) return nullptr;
  return &*first;
}

double PlatformController::TotalTimeOf(float noteTime) const {
  return player->playerTotalTime - player->playerTime + noteTime;
}

Ball* PlatformController::NextBallOf(const Character& character) {
  const auto next =
      std::ranges::find_if(ballList, [&](const auto& ball) { return ball->character == &character; });
  Ball* found = next == ballList.end() ? nullptr : next->Get();
  Tail* tail = TailBefore(found ? &found->spawnOrder : nullptr, &character);
  if (!tail) return found;
  // A segment that was to be made with its note comes first: it is made now.
  Ball& made = MakeSegment(*tail, tail->next, HeightOf(*tail, tail->next));
  ++tail->next;
  std::erase_if(tails_, [](const Tail& each) { return each.next >= each.count; });
  return &made;
}

void PlatformController::RemoveCaught(Ball& ball) {
  auto place = ballList.Find(ball);
  if (place == ballList.end()) place = std::ranges::find(ballList, &ball);
  if (place != ballList.end()) ballList.Erase(place);
}

void PlatformController::SetAllStarted(bool started) {
  for (const auto& ball : ballList) ball->SetStarted(started);
  for (Tail& tail : tails_) tail.isStarted = started;
}

void PlatformController::Resume() {
  // The oldest few go, counting the segments of a tail that would have come before the next one made.
  auto taken = ballList.begin();
  for (int left = kSparedOnResume; left > 0; --left) {
    const Ball* front = taken != ballList.end() ? taken->Get() : nullptr;
    if (Tail* tail = TailBefore(front ? &front->spawnOrder : nullptr, nullptr)) {
      ++tail->next;
    } else if (front) {
      ++taken;
    } else {
      break;
    }
  }
  std::erase_if(tails_, [](const Tail& tail) { return tail.next >= tail.count; });
  const std::vector<Ref<Ball>> spared(ballList.begin(), taken);
  while (ballList.begin() != taken) ballList.Erase(ballList.begin());
  DestroyAll(spared);
  SetAllStarted(true);
}

void PlatformController::RemoveBall(Ball& ball) {
  ball.Release();
  RemoveCaught(ball);
}

void PlatformController::RemoveSomeNeckByTime(float span) {
  // The limit is inclusive, whatever the rounding of the total time.
  constexpr double kRounding = 1e-6;
  const Ball* front = ballList.empty() ? nullptr : ballList.front().Get();
  const Tail* tail = TailBefore(front ? &front->spawnOrder : nullptr, nullptr);
  const double oldest = tail ? tail->totalTimeAppear : front ? front->totalTimeAppear : TotalTimeOf(0);
  const double limit = oldest + span + kRounding;
  DestroyAll(TakeBalls([limit](const Ball& ball) { return ball.totalTimeAppear <= limit; }));
  DropTails([limit](const Tail& each) { return each.totalTimeAppear <= limit; });
  std::erase_if(createBallRequests,
                [&](const auto& request) { return TotalTimeOf(request.timeAppear) <= limit; });
}

void PlatformController::OnPlayerDead(Character& character, Ball& hitBall) {
  for (const auto& ball : TakeAllOf(character)) {
    ball->SetStarted(false);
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
  std::vector<Ref<Ball>> taken;
  for (auto place = ballList.begin(); place != ballList.end();) {
    if (matches(**place)) {
      taken.push_back(*place);
      place = ballList.Erase(place);
    } else {
      ++place;
    }
  }
  return taken;
}

void PlatformController::DropTails(const std::function<bool(const Tail&)>& matches) {
  std::erase_if(tails_, matches);
}

std::vector<Ref<Ball>> PlatformController::TakeAllOf(const Character& character) {
  std::erase_if(createBallRequests, [&](const auto& request) { return request.character == &character; });
  DropTails([&](const Tail& tail) { return tail.request.character == &character; });
  return TakeBalls([&](const Ball& ball) { return ball.character == &character; });
}

REGISTER_COMPONENT(PlatformController);
