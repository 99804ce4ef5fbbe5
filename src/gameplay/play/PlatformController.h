// The spawner: turns the level's notes into falling segments shortly before they are due, and keeps those in
// play.
#pragma once

#include <deque>
#include <limits>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/NoteMaking.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/FrameOrder.h"
#include "gameplay/play/SegmentList.h"

class Ball;
class Camera;
class Character;
class Player;
class Pool;
class UnseenSegments;

struct CharacterSkin {
  int id = 0;
  Sprite sprite;
};

class PlatformController : public Component {
 public:
  using Line = LevelData::NoteData::Line;

  struct CreateBallRequest {
    int order = 0;
    float timeAppear = 0, duration = 0;
    Line line{};
    Ref<Character> character;
  };
  struct CreateObstacleRequest {
    Vec3 pos{0}, startPos{0};
    int order = 0;
    bool isRapid = false;
    LevelData::Direction direction{};
    float timeAppear = 0;
  };

  /// Its name is that of the segments' pool.
  Template ballTemplate;
  Ref<Player> player;
  Ref<Camera> gameCamera;
  /// In play, in the order of their spawning.
  SegmentList ballList;
  std::deque<CreateBallRequest> createBallRequests;
  /// The speed multiplier given to new segments.
  float currentGameSpeed = 1;
  /// How far below the catch height a segment's middle is still caught: one made lower is not made at all.
  float catchDepth = std::numeric_limits<float>::infinity();

  std::vector<Template> enviromentTileTemplates;
  std::vector<CharacterSkin> neckSkins;
  std::vector<CreateObstacleRequest> createObstacleRequests;
  Ref<Pool> obstaclePool;

  /// From the character's start.
  static float GetCorrespondingPosX(Line lane);
  static bool IsLevelEnd(double time, const LevelData& levelData) { return levelData.endOfSongTime < time; }
  static bool CanSeeByCamera(const Camera& camera, const SceneObject& object);
  /// Which of a level's notes play makes, and where: the level's check asks the same.
  NoteMaking Making() const;

  void RequestCreateBall(int order, float timeAppear, float duration, Line line, Character& character);
  void CreateSingleBall(const CreateBallRequest& request);
  void PullDueRequests();
  void SetGameSpeed(float value) { currentGameSpeed = value; }
  /// The oldest segment in play that this character is to catch.
  Ball* NextBallOf(const Character& character);
  /// Takes a caught segment off the list, found by its spawn order rather than by a walk.
  void RemoveCaught(Ball& ball);

  void StartGame() { SetAllStarted(true); }
  void Pause() { SetAllStarted(false); }
  /// Spares the player the oldest few segments.
  void Resume();
  /// Restarts every segment in play, not only the oldest: the others were stopped with it, and short of a
  /// pause nothing would start them again, so they would hang in the air.
  void ResumeWhenDie() { SetAllStarted(true); }
  void PauseWhenDie();

  void RemoveBall(Ball& ball);
  /// Clears the notes up to `span` seconds of play after the oldest one in play.
  void RemoveSomeNeckByTime(float span);
  void OnPlayerDead(Character& character, Ball& hitBall);
  void ClearGamePlay(Character& character);

  /// The heights of all segments in play, in the order of their spawning, those above the view and those of
  /// a long note that are not made yet included.
  std::vector<float> Heights() const;

  void OnStart() override;
  void OnFrame() override;
  int FrameOrder() const override { return frame_order::kSpawn; }

 private:
  /// The segments of a long note that stand too far ahead to be made yet. They are made as they come near,
  /// as they would have been with the rest but where their times put them: the height at the spawn less the
  /// sum of the frames' falls since. One made at the spawn strays from its time by the rounding of its own
  /// float steps (a few thousandths of a unit over 40 s, near a tenth over 200 s), so a catch may come a
  /// frame earlier or later than it would have.
  struct Tail {
    CreateBallRequest request;
    std::int64_t sequence = 0;
    int next = 0, count = 0;
    /// Of the moment of the request's spawn.
    double clock = 0, totalTimeAppear = 0;
    /// How far its segments have fallen since then.
    double fallen = 0;
    float speedMultiplier = 1;
    bool isStarted = false;

    Ball::SpawnOrder NextOrder() const { return {sequence, next}; }
  };

  void InitPool();
  /// Makes segment `index` of the request spawned at `clock`, in its place in the list.
  Ball& MakeSegment(const Tail& source, int index, double height);
  /// The same, or keeps it unseen while it stands above the view.
  void PlaceSegment(const Tail& source, int index, double height);
  /// Above this height a segment is out of sight and out of reach: the top of the view, and room for the
  /// segment's own size.
  float MakingLimit(bool afresh = false) const;
  float ViewLimit() const;
  /// Makes the unseen segments that came within the limit.
  void MakeSeen(bool afresh = false);
  /// Makes every unseen segment, or every one of that character, before anything else handles them.
  void MakeUnseen(const Character* character = nullptr);
  double HeightOf(const Tail& tail, int index) const;
  void FallTails();
  void GrowTails();
  /// The tail whose next segment comes before `order` in the list, if any.
  Tail* TailBefore(const Ball::SpawnOrder* order, const Character* character);
  void SetAllStarted(bool started);
  double TotalTimeOf(float noteTime) const;
  /// Removes the matching segments from the list and returns them.
  std::vector<Ref<Ball>> TakeBalls(const std::function<bool(const Ball&)>& matches);
  void DropTails(const std::function<bool(const Tail&)>& matches);
  /// The same for all of a character's; its requests are dropped too.
  std::vector<Ref<Ball>> TakeAllOf(const Character& character);

  Ref<Pool> ballPool;
  /// Without it, every segment is made as soon as it is spawned.
  Ref<UnseenSegments> unseen_;
  mutable struct {
    std::int64_t frame = -1;
    float height = 0;
  } limit_;
  std::int64_t frameSinceLevelLoaded = 0;
  /// Those that the end of a run left standing for a moment.
  std::vector<Ref<Ball>> lingering_;
  std::vector<Tail> tails_;
  std::int64_t spawned_ = 0;
  /// The requests are in the order of their times, so that the due ones are those at the front.
  bool requestsInOrder_ = true;
};
