#include "gameplay/play/UnseenSegments.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/play/GamePlayConstant.h"

namespace {

/// A height that is not a number counts as the lowest, so that the spawner looks at it.
float Lower(float lowest, float height) {
  return std::isnan(height) ? -std::numeric_limits<float>::infinity() : std::min(lowest, height);
}

}  // namespace

void UnseenSegments::Add(const Note& note, const Place& place) {
  if (first_ && note.order < notes_[*first_].order) first_ = notes_.size();
  notes_.push_back(note);
  places_.push_back(place);
  places_.back().height = WorldOf(place).y;
  lowest_ = Lower(lowest_, places_.back().height);
}

Vec3 UnseenSegments::WorldOf(const Place& place) const {
  return SceneObject::PlacedUnder(above->WorldMatrix(), place.local);
}

// The same steps as a made segment's fall: its place in the world, the frame's way off it, and back into its
// parent's space.
void UnseenSegments::OnFrame() {
  lowest_ = std::numeric_limits<float>::infinity();
  if (places_.empty()) return;
  const SceneObject& parent = *above;
  const Mat4& matrix = parent.WorldMatrix();
  const Vec3 origin(matrix[3]);
  const glm::mat3* inverse = parent.InverseAxes();
  const float speed = GamePlayConstant::Instance()->NOTE_DROP_SPEED;
  const float seconds = Time::Delta();
  // Under a parent that stands as the world does, the way there and back changes no coordinate that is a
  // number other than a zero of negative sign, so the fall is the height's alone.
  const bool plain = parent.StandsAsTheWorld();
  for (Place& place : places_) {
    if (place.isStarted) {
      const float way = speed * seconds * place.speedMultiplier;
      if (const Vec3 lower(place.local.x, place.local.y - way, place.local.z);
          plain && SceneObject::IsPlainPoint(place.local) && SceneObject::IsPlainPoint(lower)) {
        place.local = lower;
      } else {
        // As the made segment's move and its parent's ToLocal work it out.
        const Vec3 world = SceneObject::PlacedUnder(matrix, place.local);
        const Vec3 fallen = world - Vec3(0, way, 0);
        place.local = inverse ? *inverse * (fallen - origin) : Vec3(0);
      }
    }
    place.height = plain && SceneObject::IsPlainPoint(place.local)
                       ? place.local.y
                       : SceneObject::PlacedUnder(matrix, place.local).y;
    lowest_ = Lower(lowest_, place.height);
  }
}

// The last one fills each gap: the rows keep no order, so a taking costs what it takes besides the look.
template <class Matches>
std::vector<UnseenSegments::Segment> UnseenSegments::Take(const Matches& matches) {
  std::vector<Segment> taken;
  for (std::size_t i = 0; i < places_.size();) {
    if (!matches(notes_[i], places_[i])) {
      ++i;
      continue;
    }
    taken.push_back({notes_[i], places_[i]});
    if (first_ == i) first_.reset();
    const std::size_t last = places_.size() - 1;
    if (first_ == last) first_ = i;
    notes_[i] = notes_[last];
    places_[i] = places_[last];
    notes_.pop_back();
    places_.pop_back();
  }
  std::ranges::sort(taken, {}, [](const Segment& segment) { return segment.note.order; });
  return taken;
}

std::vector<UnseenSegments::Segment> UnseenSegments::TakeIf(
    const std::function<bool(const Note&, const Place&)>& matches) {
  return Take(matches);
}

std::vector<UnseenSegments::Segment> UnseenSegments::TakeBelow(float limit) {
  return Take([limit](const Note&, const Place& place) { return !(place.height > limit); });
}

std::optional<UnseenSegments::Segment> UnseenSegments::TakeFirst(const Character* character,
                                                                 const Ball::SpawnOrder* before) {
  if (notes_.empty()) return std::nullopt;
  // The first of all is known but for a recount after each taking: the spawner asks every frame, and the
  // answer is mostly that it comes after the segment asked about.
  if (!first_) first_ = FirstOf(nullptr);
  if (before && !(notes_[*first_].order < *before)) return std::nullopt;
  const std::optional<std::size_t> found =
      !character || notes_[*first_].character == character ? first_ : FirstOf(character);
  if (!found || (before && !(notes_[*found].order < *before))) return std::nullopt;
  Segment segment{notes_[*found], places_[*found]};
  // Their order in the rows does not matter: it is the spawn order that counts.
  notes_[*found] = notes_.back();
  places_[*found] = places_.back();
  notes_.pop_back();
  places_.pop_back();
  first_.reset();
  return segment;
}

std::optional<std::size_t> UnseenSegments::FirstOf(const Character* character) const {
  std::optional<std::size_t> first;
  for (std::size_t i = 0; i < notes_.size(); ++i) {
    if (character && notes_[i].character != character) continue;
    if (!first || notes_[i].order < notes_[*first].order) first = i;
  }
  return first;
}

std::vector<std::pair<Ball::SpawnOrder, float>> UnseenSegments::Heights() const {
  std::vector<std::pair<Ball::SpawnOrder, float>> heights;
  for (std::size_t i = 0; i < notes_.size(); ++i)
    heights.emplace_back(notes_[i].order, WorldOf(places_[i]).y);
  return heights;
}

REGISTER_COMPONENT(UnseenSegments);
