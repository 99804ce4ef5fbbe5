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
  Way& way = ways_.emplace_back();
  way.owner = &trigger.Object();
  Measure(trigger, way);
  way.previous = way.current.center;
  way.listening = Listens(trigger);
  if (way.listening) listeners_.push_back(&trigger);
  ClaimSlot(trigger);
}

void TriggerWorld::Measure(Trigger& trigger, Way& way) const {
  way.current = trigger.WorldBox();
  way.center = trigger.Center();
  way.known = trigger.Object().triggerSlot_ == trigger.slot_;
}

void TriggerWorld::ClaimSlot(Trigger& trigger) {
  std::uint32_t& noted = trigger.Object().triggerSlot_;
  if (noted < SceneObject::kManyTriggerSlots) ways_[noted].known = false;
  noted =
      noted == SceneObject::kNoTriggerSlot ? std::uint32_t(trigger.slot_) : SceneObject::kManyTriggerSlots;
  ways_[trigger.slot_].known = noted == trigger.slot_;
}

void TriggerWorld::ReleaseSlot(Trigger& trigger) {
  SceneObject& object = trigger.Object();
  if (object.triggerSlot_ != SceneObject::kManyTriggerSlots) {
    object.triggerSlot_ = SceneObject::kNoTriggerSlot;
    return;
  }
  // Rare: the object had more than one. The one left, if it is alone, is followed from its next step on.
  Trigger* left = nullptr;
  int count = 0;
  for (const auto& component : object.Components()) {
    auto* other = dynamic_cast<Trigger*>(component.get());
    if (other && other != &trigger && Holds(*other)) left = other, ++count;
  }
  object.triggerSlot_ = count == 0   ? SceneObject::kNoTriggerSlot
                        : count == 1 ? std::uint32_t(left->slot_)
                                     : SceneObject::kManyTriggerSlots;
}

bool TriggerWorld::Holds(const Trigger& trigger) const {
  return trigger.slot_ < triggers_.size() && triggers_[trigger.slot_] == &trigger;
}

void TriggerWorld::Teleport(Trigger& trigger) {
  if (Holds(trigger)) ways_[trigger.slot_].previous = trigger.WorldBox().center;
}

void TriggerWorld::Reshaped(Trigger& trigger) {
  if (Holds(trigger)) ways_[trigger.slot_].known = false;
}

void TriggerWorld::Follow(std::uint32_t slot, const SceneObject& object) {
  if (slot >= ways_.size()) return;
  Way& way = ways_[slot];
  // Worked out as the trigger's own box is, so that it comes out the same to the bit.
  if (way.known && way.owner == &object) way.current.center = object.ToWorld(way.center);
}

std::optional<Trigger::Box> TriggerWorld::KeptBox(const Trigger& trigger) const {
  return Holds(trigger) ? std::optional(ways_[trigger.slot_].current) : std::nullopt;
}

void TriggerWorld::Forget(std::uint32_t slot, const SceneObject& object) {
  if (slot < ways_.size() && ways_[slot].owner == &object) ways_[slot].known = false;
}

void TriggerWorld::Remove(Trigger& trigger) {
  int touches = 0;
  if (Holds(trigger)) {
    Way& way = ways_[trigger.slot_];
    touches = way.touches;
    triggers_[trigger.slot_] = nullptr;
    way.owner = nullptr;
    ++gaps_;
    if (way.listening) std::erase(listeners_, &trigger);
    ReleaseSlot(trigger);
  }
  if (touches == 0 && !touching_.contains(&trigger)) return;
  if (const auto own = touching_.find(&trigger); own != touching_.end()) {
    for (Trigger* other : own->second) --ways_[other->slot_].touches;
    touching_.erase(own);
  }
  for (auto& [listener, others] : touching_) others.erase(&trigger);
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
      if (std::uint32_t& noted = ways_[kept].owner->triggerSlot_; noted == i) noted = std::uint32_t(kept);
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
    reach.low = glm::min(reach.low, glm::min(way.previous, way.current.center) - half);
    reach.high = glm::max(reach.high, glm::max(way.previous, way.current.center) + half);
    // A sum, which keeps a number that is not finite where a least or a greatest may drop it.
    reach.room += Reach::kRoom * (glm::abs(way.previous) + glm::abs(way.current.center) + half);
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
    for (std::size_t slot = 0; slot < triggers_.size(); ++slot) {
      if (!triggers_[slot]) continue;
      ways_[slot].listening = Listens(*triggers_[slot]);
      if (ways_[slot].listening) listeners_.push_back(triggers_[slot]);
    }
  }
  for (Trigger* listener : listeners_) Measure(*listener, ways_[listener->slot_]);
  const Reach reach = ReachOfListeners();
  // Each trigger is visited once, for all listeners, and its contacts are kept apart by listener so that
  // they come in the order of the listeners all the same.
  heard_.resize(listeners_.size());
  // Only a trigger whose box is not known is looked at: its trigger and object are fetched ahead.
  constexpr std::size_t kAhead = 8;
  for (std::size_t next = 0; next < triggers_.size(); ++next) {
    if (const std::size_t ahead = next + kAhead;
        ahead < triggers_.size() && triggers_[ahead] && !ways_[ahead].known) {
      const auto* trigger = reinterpret_cast<const char*>(triggers_[ahead]);
      const auto* object = reinterpret_cast<const char*>(ways_[ahead].owner);
      __builtin_prefetch(trigger);
      __builtin_prefetch(trigger + sizeof(Trigger) - 1);
      __builtin_prefetch(object);
      __builtin_prefetch(object + 127);
    }
    Trigger* other = triggers_[next];
    if (!other) continue;
    Way& way = ways_[next];
    if (way.listening) {
      SweepAll(*other, way);
      continue;
    }
    if (!way.known) Measure(*other, way);
    // One that touches nothing and whose way over the frame lies beyond every listener's has nothing to
    // report.
    if (way.touches > 0 || !reach.Misses(way.previous, way.current)) SweepAll(*other, way);
    way.previous = way.current.center;
  }
  for (Trigger* listener : listeners_)
    ways_[listener->slot_].previous = ways_[listener->slot_].current.center;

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
  if (ways_[other.slot_].touches == 0) return false;
  const auto own = touching_.find(&listener);
  return own != touching_.end() && own->second.contains(&other);
}

void TriggerWorld::SetTouching(Trigger& listener, Trigger& other, bool touching) {
  if (touching) {
    if (touching_[&listener].insert(&other).second) ++ways_[other.slot_].touches;
    return;
  }
  const auto own = touching_.find(&listener);
  if (own == touching_.end() || own->second.erase(&other) == 0) return;
  --ways_[other.slot_].touches;
  if (own->second.empty()) touching_.erase(own);
}

void TriggerWorld::Sweep(Trigger& listener, const Way& heard, Trigger& other, const Way& way,
                         std::vector<Contact>& changes) {
  ++work_.sweeps;
  const Vec3 from = way.previous - heard.previous;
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
