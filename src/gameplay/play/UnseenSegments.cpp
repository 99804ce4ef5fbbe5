#include "gameplay/play/UnseenSegments.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
  lowest_ = Lower(lowest_, WorldOf(place).y);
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
  const float speed = GamePlayConstant::Instance()->NOTE_DROP_SPEED;
  const float seconds = Time::Delta();
  for (Place& place : places_) {
    Vec3 world = SceneObject::PlacedUnder(matrix, place.local);
    if (place.isStarted) {
      const float way = speed * seconds * place.speedMultiplier;
      place.local = parent.ToLocal(world - Vec3(0, way, 0));
      world = SceneObject::PlacedUnder(matrix, place.local);
    }
    lowest_ = Lower(lowest_, world.y);
  }
}

std::vector<UnseenSegments::Segment> UnseenSegments::TakeIf(
    const std::function<bool(const Note&, const Place&)>& matches) {
  std::vector<Segment> taken;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    if (matches(notes_[i], places_[i])) {
      taken.push_back({notes_[i], places_[i]});
    } else {
      notes_[kept] = notes_[i];
      places_[kept++] = places_[i];
    }
  }
  notes_.resize(kept);
  places_.resize(kept);
  if (!taken.empty()) first_.reset();
  std::ranges::sort(taken, {}, [](const Segment& segment) { return segment.note.order; });
  return taken;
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
