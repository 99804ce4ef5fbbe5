// The segments in play that stand above the view, kept as places and not as objects. Each falls to the bit as
// a made segment would, and the spawner makes it as it comes near the view, so that a crowded level pays a
// frame for the segments that can be seen rather than for all that are on their way.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/FrameOrder.h"

class Character;

class UnseenSegments : public Component {
 public:
  /// What the making of the segment takes from its note.
  struct Note {
    Ref<Character> character;
    float timeAppear = 0;
    double totalTimeAppear = 0;
    Ball::SpawnOrder order;
  };
  /// Its place in the space of the made segments' parent, and how it falls.
  struct Place {
    Vec3 local{0};
    /// In the world, as a made segment's Position() would say: kept by each step, and by Add.
    float height = 0;
    float speedMultiplier = 1;
    bool isStarted = false;
  };
  struct Segment {
    Note note;
    Place place;
  };

  /// The made segments' parent, whose space the places are in.
  Ref<SceneObject> above;

  void Add(const Note& note, const Place& place);
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  /// Where it stands in the world, as a made segment's Position() would say.
  Vec3 WorldOf(const Place& place) const;
  /// No segment stands lower, as of the last step or addition; one whose height is not a number makes it the
  /// lowest there is.
  float Lowest() const { return lowest_; }
  /// Takes out the segments that match, in their spawn order.
  std::vector<Segment> TakeIf(const std::function<bool(const Note&, const Place&)>& matches);
  /// Those that stand no higher than `limit`, or whose height is not a number.
  std::vector<Segment> TakeBelow(float limit);
  /// The first in spawn order of that character, or of any without one, that comes before `before`.
  std::optional<Segment> TakeFirst(const Character* character, const Ball::SpawnOrder* before);
  /// Each one's spawn order and height.
  std::vector<std::pair<Ball::SpawnOrder, float>> Heights() const;

  void OnFrame() override;
  int FrameOrder() const override { return frame_order::kFall; }

 private:
  struct Member {
    Note note;
    float x = 0, z = 0;
  };
  /// Segments that stand and fall alike: all but their across and depth, which a fall under a parent that
  /// stands as the world does leaves as they are. A crowded level's notes of one moment fall as one.
  struct Fall {
    float y = 0, height = 0, speedMultiplier = 1;
    bool isStarted = false;
    std::vector<Member> members;
  };
  /// What a fall that others may join holds: the same bits fall the same way.
  struct Key {
    std::uint32_t y, speedMultiplier;
    bool isStarted;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<std::uint64_t>()((std::uint64_t(key.y) << 32 | key.speedMultiplier) ^ key.isStarted);
    }
  };
  /// The first in spawn order, and of whom it is.
  struct First {
    Ball::SpawnOrder order;
    Ref<Character> character;
  };
  struct Found {
    First first;
    std::size_t fall = 0, member = 0;
  };

  static Place PlaceOf(const Fall& fall, const Member& member);
  /// Each member its own fall, to go the way through the world with its own across and depth.
  void Split(std::size_t fall);
  /// The same steps as a made segment's fall, for a fall of one.
  void StepAlone(Fall& fall, const Mat4& matrix, const glm::mat3* inverse, float way, bool plain) const;
  /// Takes the member out, filling its gap with the last; a fall left empty goes the same way.
  Segment TakeOut(std::size_t fall, std::size_t member);
  /// The first in spawn order of that character's, or of all.
  std::optional<Found> FirstOf(const Character* character) const;
  template <class Matches>
  std::vector<Segment> Take(const Matches& matches);

  std::vector<Fall> falls_;
  std::size_t count_ = 0;
  /// The falls that the segments added since the last step may join.
  std::unordered_map<Key, std::size_t, KeyHash> joinable_;
  /// The first of all, while it is known.
  std::optional<First> first_;
  float lowest_ = std::numeric_limits<float>::infinity();
};
