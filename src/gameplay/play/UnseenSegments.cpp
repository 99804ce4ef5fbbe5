#include "gameplay/play/UnseenSegments.h"

#include <algorithm>
#include <bit>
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

/// A number, and not a zero of negative sign: what SceneObject::IsPlainPoint asks of each coordinate.
bool IsPlain(float value) { return SceneObject::IsPlainPoint(Vec3(value, 1, 1)); }

}  // namespace

void UnseenSegments::Add(const Note& note, const Place& place) {
  const float height = WorldOf(place).y;
  lowest_ = Lower(lowest_, height);
  ++count_;
  const Member member{note, place.local.x, place.local.z};
  // Under a parent that stands as the world does, a fall leaves a plain point's across and depth as they are,
  // and the same height falls the same way.
  const bool joins = above->StandsAsTheWorld() && SceneObject::IsPlainPoint(place.local);
  const Key key{std::bit_cast<std::uint32_t>(place.local.y),
                std::bit_cast<std::uint32_t>(place.speedMultiplier), place.isStarted};
  std::size_t fall = falls_.size();
  if (const auto found = joins ? joinable_.find(key) : joinable_.end();
      found != joinable_.end() &&
      std::bit_cast<std::uint32_t>(falls_[found->second].height) == std::bit_cast<std::uint32_t>(height)) {
    fall = found->second;
    falls_[fall].members.push_back(member);
  } else {
    falls_.push_back({place.local.y, height, place.speedMultiplier, place.isStarted, {member}});
    if (joins) joinable_.insert_or_assign(key, fall);
  }
  if (first_ && note.order < first_->order) first_ = {note.order, note.character};
}

Vec3 UnseenSegments::WorldOf(const Place& place) const {
  return SceneObject::PlacedUnder(above->WorldMatrix(), place.local);
}

UnseenSegments::Place UnseenSegments::PlaceOf(const Fall& fall, const Member& member) {
  return {{member.x, fall.y, member.z}, fall.height, fall.speedMultiplier, fall.isStarted};
}

void UnseenSegments::Split(std::size_t index) {
  while (falls_[index].members.size() > 1) {
    Fall& fall = falls_[index];
    Fall alone{fall.y, fall.height, fall.speedMultiplier, fall.isStarted, {std::move(fall.members.back())}};
    fall.members.pop_back();
    falls_.push_back(std::move(alone));
  }
}

// The same steps as a made segment's fall: its place in the world, the frame's way off it, and back into its
// parent's space.
void UnseenSegments::StepAlone(Fall& fall, const Mat4& matrix, const glm::mat3* inverse, float way,
                               bool plain) const {
  Member& member = fall.members.front();
  Vec3 local(member.x, fall.y, member.z);
  if (fall.isStarted) {
    if (const Vec3 lower(local.x, local.y - way, local.z);
        plain && SceneObject::IsPlainPoint(local) && SceneObject::IsPlainPoint(lower)) {
      local = lower;
    } else {
      // As the made segment's move and its parent's ToLocal work it out.
      const Vec3 world = SceneObject::PlacedUnder(matrix, local);
      const Vec3 fallen = world - Vec3(0, way, 0);
      local = inverse ? *inverse * (fallen - Vec3(matrix[3])) : Vec3(0);
    }
  }
  member.x = local.x, fall.y = local.y, member.z = local.z;
  fall.height =
      plain && SceneObject::IsPlainPoint(local) ? local.y : SceneObject::PlacedUnder(matrix, local).y;
}

void UnseenSegments::OnFrame() {
  lowest_ = std::numeric_limits<float>::infinity();
  joinable_.clear();
  if (falls_.empty()) return;
  const SceneObject& parent = *above;
  const Mat4& matrix = parent.WorldMatrix();
  const glm::mat3* inverse = parent.InverseAxes();
  const float speed = GamePlayConstant::Instance()->NOTE_DROP_SPEED;
  const float seconds = Time::Delta();
  // Under a parent that stands as the world does, the way there and back changes no coordinate that is a
  // number other than a zero of negative sign, so the fall is the height's alone.
  const bool plain = parent.StandsAsTheWorld();
  // Otherwise each one's across and depth take part.
  if (!plain) {
    for (std::size_t i = 0, end = falls_.size(); i < end; ++i) Split(i);
  }
  for (std::size_t i = 0; i < falls_.size(); ++i) {
    Fall& fall = falls_[i];
    const float way = speed * seconds * fall.speedMultiplier;
    if (fall.members.size() == 1) {
      StepAlone(fall, matrix, inverse, way, plain);
    } else if (fall.isStarted) {
      // Many share a height only while it is plain, so that it is their height in the world too.
      if (const float lower = fall.y - way; IsPlain(lower)) {
        fall.y = fall.height = lower;
      } else {
        Split(i);
        StepAlone(falls_[i], matrix, inverse, way, plain);
      }
    }
    lowest_ = Lower(lowest_, falls_[i].height);
  }
}

UnseenSegments::Segment UnseenSegments::TakeOut(std::size_t index, std::size_t member) {
  Fall& fall = falls_[index];
  Segment taken{fall.members[member].note, PlaceOf(fall, fall.members[member])};
  --count_;
  if (first_ && first_->order == taken.note.order) first_.reset();
  // The last fills each gap: the rows keep no order, it is the spawn order that counts.
  if (member != fall.members.size() - 1) fall.members[member] = std::move(fall.members.back());
  fall.members.pop_back();
  if (fall.members.empty()) {
    if (index != falls_.size() - 1) falls_[index] = std::move(falls_.back());
    falls_.pop_back();
    joinable_.clear();
  }
  return taken;
}

// A taking costs the falls and what it takes, besides whatever the segments' test looks at.
template <class Matches>
std::vector<UnseenSegments::Segment> UnseenSegments::Take(const Matches& matches) {
  std::vector<Segment> taken;
  for (std::size_t index = 0; index < falls_.size();) {
    bool emptied = false;
    for (std::size_t member = 0; !emptied && member < falls_[index].members.size();) {
      if (!matches(falls_[index], falls_[index].members[member])) {
        ++member;
        continue;
      }
      emptied = falls_[index].members.size() == 1;
      taken.push_back(TakeOut(index, member));
    }
    // A fall that went empty took the last one's place, which is looked at next.
    if (!emptied) ++index;
  }
  std::ranges::sort(taken, {}, [](const Segment& segment) { return segment.note.order; });
  return taken;
}

std::vector<UnseenSegments::Segment> UnseenSegments::TakeIf(
    const std::function<bool(const Note&, const Place&)>& matches) {
  return Take(
      [&](const Fall& fall, const Member& member) { return matches(member.note, PlaceOf(fall, member)); });
}

std::vector<UnseenSegments::Segment> UnseenSegments::TakeBelow(float limit) {
  return Take([limit](const Fall& fall, const Member&) { return !(fall.height > limit); });
}

std::optional<UnseenSegments::Segment> UnseenSegments::TakeFirst(const Character* character,
                                                                 const Ball::SpawnOrder* before) {
  if (count_ == 0) return std::nullopt;
  // The first of all is known but for a recount after it is taken: the spawner asks every frame, and the
  // answer is mostly that it comes after the segment asked about. Only a taking looks for where one stands.
  if (!first_) first_ = FirstOf(nullptr)->first;
  if (before && !(first_->order < *before)) return std::nullopt;
  const auto found = FirstOf(character);
  if (!found || (before && !(found->first.order < *before))) return std::nullopt;
  return TakeOut(found->fall, found->member);
}

std::optional<UnseenSegments::Found> UnseenSegments::FirstOf(const Character* character) const {
  std::optional<Found> first;
  for (std::size_t index = 0; index < falls_.size(); ++index) {
    const auto& members = falls_[index].members;
    for (std::size_t member = 0; member < members.size(); ++member) {
      const Note& note = members[member].note;
      if (character && note.character != character) continue;
      if (!first || note.order < first->first.order)
        first = Found{{note.order, note.character}, index, member};
    }
  }
  return first;
}

std::vector<std::pair<Ball::SpawnOrder, float>> UnseenSegments::Heights() const {
  std::vector<std::pair<Ball::SpawnOrder, float>> heights;
  for (const Fall& fall : falls_) {
    for (const Member& member : fall.members)
      heights.emplace_back(member.note.order, WorldOf(PlaceOf(fall, member)).y);
  }
  return heights;
}

REGISTER_COMPONENT(UnseenSegments);
