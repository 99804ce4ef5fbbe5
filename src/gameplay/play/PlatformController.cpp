/*
 * Queues the requested notes and turns each into segments as its time draws near. Low segments
 * become objects in ballList, those above the view are kept as records in the unseen store, and
 * those too far ahead stay in a tail that falls as a whole. All of them carry a spawn order, by
 * which the three places can be read as one sequence. Code that must act on every segment first
 * makes the unseen ones real and then deals with the tails.
 */
#include "gameplay/play/PlatformController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/GamePlayConstant.h"
#include "gameplay/play/Player.h"
#include "gameplay/play/UnseenSegments.h"
#include "themes/tm_DBTheme.h"

namespace {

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

// The middle of a lane, relative to the character's start. With a scale of 2.5 the band is 5 wide
// and each of five lanes 1, so lane 0 lies at -2 and lane 4 at 2.
float PlatformController::GetCorrespondingPosX(Line lane) {
  const float band = 2 * GamePlayConstant::Instance()->MC_MOVE_SCALE_X;
  const float laneWidth = band / float(Line::Count);
  return laneWidth * 0.5f + (laneWidth * float(lane) - band * 0.5f);
}

// Only the lower edge counts. A segment above the screen is still to come and must not be culled.
bool PlatformController::CanSeeByCamera(const Camera& camera, const SceneObject& object) {
  return object.Position().y > camera.Object().Position().y - kCullDepth;
}

NoteMaking PlatformController::Making() const {
  const GamePlayConstant& constants = *GamePlayConstant::Instance();
  return {.dropSpeed = constants.NOTE_DROP_SPEED,
          .catchDepth = catchDepth,
          .passStarts = {-constants.OFFSET_START_ROAD, -constants.OFFSET_START_ROAD_LOOP_GAME}};
}

// May be called repeatedly, since each reference is looked up only while it is missing. Without an
// unseen store, segments are made as soon as they are placed.
void PlatformController::InitPool() {
  if (!ballPool) ballPool = Pool::Find(ballTemplate.name);
  if (!unseen_ && ballPool) {
    unseen_ = Object().Get<UnseenSegments>();
    if (unseen_) unseen_->above = ballPool->Object();
  }
}

void PlatformController::OnStart() {
  InitPool();
  // The camera may move after the frame's steps: what it is to show is made before it draws.
  if (gameCamera) gameCamera->onBeforeDraw.Connect(*this, [this] { MakeSeen(true); });
}

void PlatformController::OnFrame() {
  // Runs even while the player is not started, because each tail has its own started flag.
  FallTails();
  MakeSeen();
  if (!player->IsStarted()) return;
  GrowTails();
  // Comes after the tails have fallen and grown. A tail created here is measured from this frame's
  // clock, so falling this frame's way as well would put it too low.
  PullDueRequests();

  const int period = GamePlayConstant::Instance()->POOL_FRAME_RATE_PER_UPDATE;
  if (++frameSinceLevelLoaded % period != 0) return;
  const auto isOutOfView = [this](const Ball& ball) { return !CanSeeByCamera(*gameCamera, ball.Object()); };
  // They have already left ballList, so nothing here refers to them once they are released.
  for (const auto& ball : TakeBalls(isOutOfView)) ball->Release();
}

void PlatformController::RequestCreateBall(int order, float timeAppear, float duration, Line line,
                                           Character& character) {
  if (createBallRequests.empty()) requestsInOrder_ = true;
  // One request earlier than its predecessor marks the whole queue as unordered until it has
  // emptied. Written as a negated comparison, it also catches a time that is not a number.
  if (!createBallRequests.empty() && !(createBallRequests.back().timeAppear <= timeAppear))
    requestsInOrder_ = false;
  createBallRequests.push_back({order, timeAppear, duration, line, character});
}

void PlatformController::PullDueRequests() {
  const double clock = player->playerTime;
  // At a clock of 10 a note at 12.9 is due, and one at 13 is not yet.
  const auto isDue = [clock](const CreateBallRequest& request) {
    return request.timeAppear - clock < kSpawnAhead;
  };
  if (createBallRequests.empty()) requestsInOrder_ = true;
  if (requestsInOrder_) {
    // The due ones are those at the front, and the first that is not due ends the pull.
    while (!createBallRequests.empty() && isDue(createBallRequests.front())) {
      // A copy, because pop_front destroys the entry.
      const CreateBallRequest request = createBallRequests.front();
      createBallRequests.pop_front();
      CreateSingleBall(request);
    }
    return;
  }
  // Unordered requests are all looked at. The clock was read once, so the erasing below picks
  // exactly those that were created here.
  for (const CreateBallRequest& request : createBallRequests) {
    if (isDue(request)) CreateSingleBall(request);
  }
  std::erase_if(createBallRequests, isDue);
}

void PlatformController::CreateSingleBall(const CreateBallRequest& request) {
  const int count = NoteMaking::SegmentCount(request.duration);
  const int first = Making().FirstMade(request.timeAppear, count, player->playerTime);
  // Nothing of the note is left to make, and no sequence number is spent on it.
  if (first >= count) return;
  // Fixes the clock and the speed of this moment, so that segments made later from the tail match
  // those made now.
  Tail source{.request = request,
              .sequence = ++spawned_,
              .count = count,
              .clock = player->playerTime,
              .totalTimeAppear = TotalTimeOf(request.timeAppear),
              .speedMultiplier = currentGameSpeed,
              .isStarted = player->IsStarted()};
  // With a drop speed of 5 the reach is 30 units. A drop speed of 0 gives no reach, and then the
  // whole note is placed at once.
  const double reach = kMakeAhead * GamePlayConstant::Instance()->NOTE_DROP_SPEED;
  for (int i = first; i < source.count; ++i) {
    const double height = HeightOf(source, i);
    if (reach > 0 && height >= reach) {
      // This segment and all after it wait in the tail, to be placed from `next` onwards.
      source.next = i;
      tails_.push_back(source);
      return;
    }
    PlaceSegment(source, i, height);
  }
}

namespace {

UnseenSegments::Note NoteOf(const PlatformController::CreateBallRequest& request, std::int64_t sequence,
                            int index, double totalTimeAppear) {
  return {request.character, request.timeAppear, totalTimeAppear, {sequence, index}};
}

// Lanes are measured from the character's own start, so each character has its own set.
Vec3 SpawnPlace(const PlatformController::CreateBallRequest& request, double height) {
  return {PlatformController::GetCorrespondingPosX(request.line) + request.character->startPosition.x, height,
          0};
}

/// Made as the spawner made it: either at its spawn place in the world, or where it stood unseen.
Ball& Made(Pool& pool, SegmentList& list, const UnseenSegments::Note& note,
           const UnseenSegments::Place& place, const Vec3* world) {
  SceneObject& object = world ? pool.Take(*world) : pool.TakeAtLocal(place.local);
  Ball& ball = *object.Get<Ball>();
  const ThemePack* pack = tm_DBTheme::Instance()->GetTheme(note.character->characterName);
  ball.timeAppear = note.timeAppear;
  ball.totalTimeAppear = note.totalTimeAppear;
  ball.character = note.character;
  // Without a pack the segment keeps the sprite it has.
  if (pack) ball.spriteRenderer->sprite = pack->m_Neck;
  ball.speedMultiplier = place.speedMultiplier;
  ball.SetStarted(place.isStarted);
  ball.spawnOrder = note.order;
  // Inserted only after its spawn order is set, as the list is read in that order.
  list.Insert(ball);
  return ball;
}

}  // namespace

Ball& PlatformController::MakeSegment(const Tail& source, int index, double height) {
  const Vec3 world = SpawnPlace(source.request, height);
  return Made(*ballPool, ballList, NoteOf(source.request, source.sequence, index, source.totalTimeAppear),
              {.speedMultiplier = source.speedMultiplier, .isStarted = source.isStarted}, &world);
}

void PlatformController::PlaceSegment(const Tail& source, int index, double height) {
  if (unseen_) {
    // Where the made segment would stand, worked out as its own placement would.
    const SceneObject& above = *unseen_->above;
    const UnseenSegments::Place place{.local = above.ToLocal(SpawnPlace(source.request, height)),
                                      .speedMultiplier = source.speedMultiplier,
                                      .isStarted = source.isStarted};
    // An infinite limit is never exceeded, so every segment is then made at once.
    if (unseen_->WorldOf(place).y > MakingLimit()) {
      unseen_->Add(NoteOf(source.request, source.sequence, index, source.totalTimeAppear), place);
      return;
    }
  }
  MakeSegment(source, index, height);
}

float PlatformController::MakingLimit(bool afresh) const {
  // Worked out once in a frame's steps: the camera moves a little between them if at all, which the room
  // allows for, and it is worked out again before the camera draws.
  if (!afresh && limit_.frame == Time::Frame()) return limit_.height;
  limit_ = {Time::Frame(), ViewLimit()};
  return limit_.height;
}

// Takes the highest of the view's eight corners, so a tilted camera is covered too. Without a
// usable orthographic camera there is no bound, and the result is infinity.
float PlatformController::ViewLimit() const {
  // More than half a segment with its rim and shadow.
  constexpr float kRoom = 1;
  const Camera* camera = gameCamera.Get();
  if (!camera || !camera->IsEnabled() || !camera->Object().IsActive() || !camera->orthographic)
    return std::numeric_limits<float>::infinity();
  float top = -std::numeric_limits<float>::infinity();
  for (const float across : {0.0f, 1.0f}) {
    for (const float up : {0.0f, 1.0f}) {
      for (const float depth : {camera->nearClip, camera->farClip})
        top = std::max(top, camera->ViewportToWorld({across, up, depth}).y);
    }
  }
  return std::isfinite(top) ? top + kRoom : std::numeric_limits<float>::infinity();
}

void PlatformController::MakeSeen(bool afresh) {
  if (!unseen_ || unseen_->empty()) return;
  const float limit = MakingLimit(afresh);
  // If even the lowest is above the limit, none can have come into view.
  if (unseen_->Lowest() > limit) return;
  for (const auto& [note, place] : unseen_->TakeBelow(limit)) Made(*ballPool, ballList, note, place, nullptr);
}

// A null character stands for all of them.
void PlatformController::MakeUnseen(const Character* character) {
  if (!unseen_ || unseen_->empty()) return;
  const auto matches = [character](const UnseenSegments::Note& note, const UnseenSegments::Place&) {
    return !character || note.character == character;
  };
  for (const auto& [note, place] : unseen_->TakeIf(matches)) Made(*ballPool, ballList, note, place, nullptr);
}

// Gathers all three places and sorts by spawn order, so the result does not depend on where a
// segment is held at the moment.
std::vector<float> PlatformController::Heights() const {
  std::vector<std::pair<Ball::SpawnOrder, float>> all;
  if (unseen_) all = unseen_->Heights();
  for (const auto& ball : ballList) all.emplace_back(ball->spawnOrder, ball->Object().Position().y);
  for (const Tail& tail : tails_) {
    for (int i = tail.next; i < tail.count; ++i)
      all.emplace_back(Ball::SpawnOrder{tail.sequence, i}, float(HeightOf(tail, i)));
  }
  std::ranges::stable_sort(all, {}, [](const auto& each) { return each.first; });
  std::vector<float> heights;
  for (const auto& each : all) heights.push_back(each.second);
  return heights;
}

// Measured from the clock at which the tail was created, less what it has fallen since: a segment
// placed at 40 that fell 12 is at 28. Using the current clock would count the fall twice.
double PlatformController::HeightOf(const Tail& tail, int index) const {
  return Making().HeightAt(tail.request.timeAppear, index, tail.clock) - tail.fallen;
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
    // The exact counterpart of the test in CreateSingleBall, so a segment at the reach itself
    // stays in the tail.
    while (tail.next < tail.count && HeightOf(tail, tail.next) < reach) {
      PlaceSegment(tail, tail.next, HeightOf(tail, tail.next));
      ++tail.next;
    }
  }
  std::erase_if(tails_, [](const Tail& tail) { return tail.next >= tail.count; });
}

// Finds the first tail with segments left, of that character if one is given, and returns it only
// if its next segment comes before `order`. A null `order` sets no such bound. The result points
// into tails_, so callers finish with it before they erase there.
PlatformController::Tail* PlatformController::TailBefore(const Ball::SpawnOrder* order,
                                                         const Character* character) {
  // The tails are in the order of their requests' spawns. One that has run out has no next segment, though a
  // count may not have erased it yet.
  const auto first = std::ranges::find_if(tails_, [&](const Tail& tail) {
    return tail.next < tail.count && (!character || tail.request.character == character);
  });
  if (first == tails_.end() || (order && !(first->NextOrder() < *order))) return nullptr;
  return &*first;
}

// The total clock runs on over the passes while the pass clock starts again. With a total of 130
// at pass time 10, a note at 12 has the total time 132.
double PlatformController::TotalTimeOf(float noteTime) const {
  return player->playerTotalTime - player->playerTime + noteTime;
}

// Takes the earliest from the list, then lets an earlier unseen one replace it, and then an
// earlier one from a tail. What it returns is always a real object, made on the spot if need be.
Ball* PlatformController::NextBallOf(const Character& character) {
  const auto next =
      std::ranges::find_if(ballList, [&](const auto& ball) { return ball->character == &character; });
  Ball* found = next == ballList.end() ? nullptr : next->Get();
  if (unseen_) {
    if (const auto first = unseen_->TakeFirst(&character, found ? &found->spawnOrder : nullptr))
      found = &Made(*ballPool, ballList, first->note, first->place, nullptr);
  }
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
  // A plain search in case the ordered lookup does not find it. If this fails too, nothing is
  // erased.
  if (place == ballList.end()) place = std::ranges::find(ballList, &ball);
  if (place != ballList.end()) ballList.Erase(place);
}

void PlatformController::SetAllStarted(bool started) {
  // An unseen record carries its own started flag, which the loops below would not reach.
  MakeUnseen();
  for (const auto& ball : ballList) ball->SetStarted(started);
  for (Tail& tail : tails_) tail.isStarted = started;
}

void PlatformController::Resume() {
  MakeUnseen();
  // The oldest few go, counting the segments of a tail that would have come before the next one made.
  auto taken = ballList.begin();
  // Walks in spawn order over objects and tails together. If a tail's next two segments come
  // before the first object, those two are skipped unmade and only two objects go.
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
  // Holds the references while the list lets go of them, so the objects are destroyed only after
  // they have left it.
  const std::vector<Ref<Ball>> spared(ballList.begin(), taken);
  while (ballList.begin() != taken) ballList.Erase(ballList.begin());
  DestroyAll(spared);
  // Comes last, so the segments just removed are not set moving again.
  SetAllStarted(true);
}

// The list forgets its segments without destroying them. Tails and requests stay.
void PlatformController::PauseWhenDie() {
  MakeUnseen();
  ballList.clear();
}

void PlatformController::RemoveBall(Ball& ball) {
  ball.Release();
  RemoveCaught(ball);
}

void PlatformController::RemoveSomeNeckByTime(float span) {
  // The limit is inclusive, whatever the rounding of the total time.
  constexpr double kRounding = 1e-6;
  MakeUnseen();
  const Ball* front = ballList.empty() ? nullptr : ballList.front().Get();
  const Tail* tail = TailBefore(front ? &front->spawnOrder : nullptr, nullptr);
  // The span counts from the oldest segment on the field, or from the start of the pass if there
  // is none. With an oldest of 40 and a span of 3, notes up to 43 go.
  const double oldest = tail ? tail->totalTimeAppear : front ? front->totalTimeAppear : TotalTimeOf(0);
  const double limit = oldest + span + kRounding;
  DestroyAll(TakeBalls([limit](const Ball& ball) { return ball.totalTimeAppear <= limit; }));
  DropTails([limit](const Tail& each) { return each.totalTimeAppear <= limit; });
  // Waiting requests in the span go too, or they would fill the gap that was just cleared.
  std::erase_if(createBallRequests,
                [&](const auto& request) { return TotalTimeOf(request.timeAppear) <= limit; });
}

// The character's segments stop where they are and stay visible for a second. They are kept in
// lingering_ so that ClearGamePlay can remove them earlier.
void PlatformController::OnPlayerDead(Character& character, Ball& hitBall) {
  for (const auto& ball : TakeAllOf(character)) {
    ball->SetStarted(false);
    lingering_.push_back(ball);
  }
  DelayedCall(*this, kLingerSeconds, [this] { DestroyAll(std::exchange(lingering_, {})); });
  hitBall.Flashing();
}

void PlatformController::ClearGamePlay(Character& character) {
  // The pending removal is cancelled, and its work is done at once below. Otherwise it could fire
  // during the next run.
  StopTweens(*this);
  DestroyAll(std::exchange(lingering_, {}));
  DestroyAll(TakeAllOf(character));
}

// Removes the matches from the list and hands them over in spawn order. What becomes of them is up
// to the caller.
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

// Requests go first, so nothing more can spawn for this character. Its unseen segments are made
// real to be returned with the rest, while those of its tails are dropped without ever being made.
std::vector<Ref<Ball>> PlatformController::TakeAllOf(const Character& character) {
  std::erase_if(createBallRequests, [&](const auto& request) { return request.character == &character; });
  MakeUnseen(&character);
  DropTails([&](const Tail& tail) { return tail.request.character == &character; });
  return TakeBalls([&](const Ball& ball) { return ball.character == &character; });
}

REGISTER_COMPONENT(PlatformController);
