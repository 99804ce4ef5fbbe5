// The segments in play that stand above the view, kept as places and not as objects. Each falls to the bit as
// a made segment would, and the spawner makes it as it comes near the view, so that a crowded level pays a
// frame for the segments that can be seen rather than for all that are on their way.
#pragma once

#include <functional>
#include <limits>
#include <optional>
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
  /// Its place in the space of the made segments' parent, and how it falls; read every frame, so kept apart.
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
  std::size_t size() const { return places_.size(); }
  bool empty() const { return places_.empty(); }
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
  /// The first in spawn order of that character's, or of all.
  std::optional<std::size_t> FirstOf(const Character* character) const;
  template <class Matches>
  std::vector<Segment> Take(const Matches& matches);

  std::vector<Place> places_;
  std::vector<Note> notes_;
  /// Where the first of all stands, while it is known.
  std::optional<std::size_t> first_;
  float lowest_ = std::numeric_limits<float>::infinity();
};
