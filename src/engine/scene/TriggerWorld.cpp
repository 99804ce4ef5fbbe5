#include "engine/scene/TriggerWorld.h"

#include <algorithm>
#include <limits>

#include "engine/core/Contain.h"
#include "engine/scene/SceneObject.h"

std::optional<float> FirstTouch(Vec3 start, Vec3 way, Vec3 halfSize) {
  float entry = 0, exit = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (way[axis] == 0) {
      if (std::abs(start[axis]) > halfSize[axis]) return std::nullopt;
      continue;
    }
    const float low = (-halfSize[axis] - start[axis]) / way[axis];
    const float high = (halfSize[axis] - start[axis]) / way[axis];
    entry = std::max(entry, std::min(low, high));
    exit = std::min(exit, std::max(low, high));
  }
  return entry <= exit ? std::optional(entry) : std::nullopt;
}

void TriggerWorld::Add(Trigger& trigger) {
  trigger.slot_ = triggers_.size();
  triggers_.push_back(&trigger);
  const Trigger::Box box = trigger.WorldBox();
  ways_.push_back({box, box});
  trigger.listening_ = Listens(trigger);
  if (trigger.listening_) listeners_.push_back(&trigger);
}

bool TriggerWorld::Holds(const Trigger& trigger) const {
  return trigger.slot_ < triggers_.size() && triggers_[trigger.slot_] == &trigger;
}

void TriggerWorld::Teleport(Trigger& trigger) {
  if (Holds(trigger)) ways_[trigger.slot_].previous = trigger.WorldBox();
}

void TriggerWorld::Remove(Trigger& trigger) {
  if (Holds(trigger)) {
    triggers_[trigger.slot_] = nullptr;
    ++gaps_;
    if (trigger.listening_) std::erase(listeners_, &trigger);
  }
  if (trigger.touches_ == 0 && !touching_.contains(&trigger)) return;
  if (const auto own = touching_.find(&trigger); own != touching_.end()) {
    for (Trigger* other : own->second) --other->touches_;
    touching_.erase(own);
  }
  for (auto& [listener, others] : touching_) {
    if (others.erase(&trigger) > 0) --trigger.touches_;
  }
  std::erase_if(touching_, [](const auto& entry) { return entry.second.empty(); });
}

void TriggerWorld::Compact() {
  // Closing them rewrites every slot after the first gap, so it waits until they are a good share: a removal
  // then costs a few moves, however many triggers there are.
  if (gaps_ == 0 || gaps_ * kGapShare < triggers_.size()) return;
  gaps_ = 0;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < triggers_.size(); ++i) {
    if (!triggers_[i]) continue;
    if (kept != i) {
      triggers_[kept] = triggers_[i];
      ways_[kept] = ways_[i];
      triggers_[kept]->slot_ = kept;
      ++work_.moves;
    }
    ++kept;
  }
  triggers_.resize(kept);
  ways_.resize(kept);
}

bool TriggerWorld::Listens(const Trigger& trigger) { return trigger.Object().HearsTriggers(); }

TriggerWorld::Reach TriggerWorld::ReachOfListeners() const {
  constexpr float kFar = std::numeric_limits<float>::infinity();
  Reach reach{.low = Vec3(kFar), .high = Vec3(-kFar), .room = Vec3(Reach::kLeastRoom)};
  for (const Trigger* listener : listeners_) {
    const Way& way = ways_[listener->slot_];
    const Vec3 half = way.current.halfSize;
    reach.low = glm::min(reach.low, glm::min(way.previous.center, way.current.center) - half);
    reach.high = glm::max(reach.high, glm::max(way.previous.center, way.current.center) + half);
    // A sum, which keeps a number that is not finite where a least or a greatest may drop it.
    reach.room += Reach::kRoom * (glm::abs(way.previous.center) + glm::abs(way.current.center) + half);
  }
  return reach;
}

inline bool TriggerWorld::Reach::Misses(Vec3 from, const Trigger::Box& box) const {
  const Vec3 to = box.center, half = box.halfSize;
  // Far more room than the sweep's rounding takes, so that the sweep alone decides any case near the edge. A
  // number that is not finite leaves none: every comparison with it fails.
  const Vec3 margin = kRoom * (glm::abs(from) + glm::abs(to) + half) + room;
  return glm::any(glm::greaterThan(glm::min(from, to) - half, high + margin)) ||
         glm::any(glm::lessThan(glm::max(from, to) + half, low - margin));
}

void TriggerWorld::Step() {
  work_ = {};
  Compact();
  // The listeners are known from their triggers' coming, unless some object began or ceased to listen.
  if (const auto changes = SceneObject::HearingChanges();
      std::exchange(hearingChanges_, changes) != changes) {
    listeners_.clear();
    for (Trigger* trigger : triggers_) {
      if (!trigger) continue;
      trigger->listening_ = Listens(*trigger);
      if (trigger->listening_) listeners_.push_back(trigger);
    }
  }
  for (Trigger* listener : listeners_) ways_[listener->slot_].current = listener->WorldBox();
  const Reach reach = ReachOfListeners();
  // Each trigger is visited once, for all listeners, and its contacts are kept apart by listener so that
  // they come in the order of the listeners all the same.
  heard_.resize(listeners_.size());
  // With many triggers the walk waits on memory: the next ones and their objects are fetched ahead.
  constexpr std::size_t kAhead = 8;
  for (std::size_t next = 0; next < triggers_.size(); ++next) {
    if (next + 2 * kAhead < triggers_.size() && triggers_[next + 2 * kAhead]) {
      const auto* trigger = reinterpret_cast<const char*>(triggers_[next + 2 * kAhead]);
      __builtin_prefetch(trigger);
      __builtin_prefetch(trigger + sizeof(Trigger) - 1);
    }
    if (next + kAhead < triggers_.size() && triggers_[next + kAhead]) {
      const auto* object = reinterpret_cast<const char*>(&triggers_[next + kAhead]->Object());
      // The placement, up to the parent, takes the first 128 bytes: three cache lines unless it is aligned.
      __builtin_prefetch(object);
      __builtin_prefetch(object + 64);
      __builtin_prefetch(object + 127);
    }
    Trigger* other = triggers_[next];
    if (!other) continue;
    Way& way = ways_[next];
    if (other->listening_) {
      SweepAll(*other, way);
      continue;
    }
    // Used as it is worked out, not read back from the list just written.
    const Trigger::Box box = other->WorldBox();
    way.current = box;
    // One that touches nothing and whose way over the frame lies beyond every listener's has nothing to
    // report.
    if (other->touches_ > 0 || !reach.Misses(way.previous.center, box)) SweepAll(*other, way);
    way.previous = box;
  }
  for (Trigger* listener : listeners_) ways_[listener->slot_].previous = ways_[listener->slot_].current;

  for (auto& contacts : heard_) {
    changes_.insert(changes_.end(), contacts.begin(), contacts.end());
    contacts.clear();
  }
  if (changes_.size() > 1) std::ranges::stable_sort(changes_, {}, &Contact::moment);
  for (const Contact& change : changes_) Report(change);
  changes_.clear();
}

void TriggerWorld::SweepAll(Trigger& other, const Way& way) {
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    Trigger& listener = *listeners_[i];
    if (&other.Object() != &listener.Object()) Sweep(listener, ways_[listener.slot_], other, way, heard_[i]);
  }
}

bool TriggerWorld::IsTouching(const Trigger& listener, Trigger& other) const {
  if (other.touches_ == 0) return false;
  const auto own = touching_.find(&listener);
  return own != touching_.end() && own->second.contains(&other);
}

void TriggerWorld::SetTouching(Trigger& listener, Trigger& other, bool touching) {
  if (touching) {
    if (touching_[&listener].insert(&other).second) ++other.touches_;
    return;
  }
  const auto own = touching_.find(&listener);
  if (own == touching_.end() || own->second.erase(&other) == 0) return;
  --other.touches_;
  if (own->second.empty()) touching_.erase(own);
}

void TriggerWorld::Sweep(Trigger& listener, const Way& heard, Trigger& other, const Way& way,
                         std::vector<Contact>& changes) {
  ++work_.sweeps;
  const Vec3 from = way.previous.center - heard.previous.center;
  const Vec3 to = way.current.center - heard.current.center;
  const Vec3 reach = heard.current.halfSize + way.current.halfSize;
  const bool wasTouching = IsTouching(listener, other);
  const auto entry = wasTouching ? std::optional(0.0f) : FirstTouch(from, to - from, reach);
  if (!entry) return;

  if (!wasTouching) changes.push_back({listener, other, *entry, true});
  if (glm::all(glm::lessThanEqual(glm::abs(to), reach))) {
    if (!wasTouching) SetTouching(listener, other, true);
    return;
  }
  if (wasTouching) SetTouching(listener, other, false);
  const float exit = 1 - FirstTouch(to, from - to, reach).value_or(1);
  changes.push_back({listener, other, std::max(*entry, exit), false});
}

void TriggerWorld::Report(const Contact& contact) {
  // An earlier contact of this frame may have taken either side out.
  const auto isLive = [](const Ref<Trigger>& trigger) { return trigger && trigger->IsLive(); };
  if (!isLive(contact.listener) || !isLive(contact.other)) return;
  Trigger& other = *contact.other;
  const auto& components = contact.listener->Object().Components();
  for (std::size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert): hooks may add some
    Component& component = *components[i];
    if (!component.hooks_.triggers || !component.IsLive()) continue;
    Contain([&] { contact.entering ? component.OnTriggerEnter(other) : component.OnTriggerExit(other); });
  }
}
