#include "engine/scene/TriggerWorld.h"

#include <algorithm>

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

void TriggerWorld::Add(Trigger& trigger) { triggers_.push_back(&trigger); }

void TriggerWorld::Remove(Trigger& trigger) {
  std::erase(triggers_, &trigger);
  std::erase_if(touching_,
                [&](const Contact& pair) { return pair.listener == &trigger || pair.other == &trigger; });
}

bool TriggerWorld::Listens(const Trigger& trigger) {
  return std::ranges::any_of(trigger.Object().Components(),
                             [](const auto& component) { return component->hooks_.triggers; });
}

void TriggerWorld::Step() {
  for (Trigger* trigger : triggers_) trigger->current_ = trigger->WorldBox();
  for (Trigger* listener : triggers_) {
    if (!Listens(*listener)) continue;
    for (Trigger* other : triggers_) {
      if (&other->Object() != &listener->Object()) Sweep(*listener, *other);
    }
  }
  for (Trigger* trigger : triggers_) trigger->previous_ = trigger->current_;

  if (changes_.size() > 1) std::ranges::stable_sort(changes_, {}, &Contact::moment);
  for (const Contact& change : changes_) Report(change);
  changes_.clear();
}

void TriggerWorld::Sweep(Trigger& listener, Trigger& other) {
  const Vec3 from = other.previous_.center - listener.previous_.center;
  const Vec3 to = other.current_.center - listener.current_.center;
  const Vec3 reach = listener.current_.halfSize + other.current_.halfSize;
  const auto known = std::ranges::find_if(
      touching_, [&](const Contact& pair) { return pair.listener == &listener && pair.other == &other; });
  const bool wasTouching = known != touching_.end();
  const auto entry = wasTouching ? std::optional(0.0f) : FirstTouch(from, to - from, reach);
  if (!entry) return;

  if (!wasTouching) changes_.push_back({listener, other, *entry, true});
  if (glm::all(glm::lessThanEqual(glm::abs(to), reach))) {
    if (!wasTouching) touching_.push_back({listener, other});
    return;
  }
  if (wasTouching) touching_.erase(known);
  const float exit = 1 - FirstTouch(to, from - to, reach).value_or(1);
  changes_.push_back({listener, other, std::max(*entry, exit), false});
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
