/*
 * Stores actions and calls them from a copied or detached list, so that an action may change
 * `members_` while it runs.
 */
#include "services/ads/AdCallbacks.h"

#include "engine/core/Contain.h"

void AdCallbacks::Add(Action action) {
  // With a null owner, Remove does not match this entry.
  if (action) members_.push_back({std::move(action), nullptr});
}

void AdCallbacks::Remove(const Tracked& owner) {
  std::erase_if(members_, [&](const Member& member) { return member.owner.Get() == &owner; });
}

void AdCallbacks::Replace(Action action) {
  Clear();
  Add(std::move(action));
}

void AdCallbacks::Invoke() const {
  for (const Member& member : std::vector(members_)) Contain(member.action);
}

void AdCallbacks::InvokeAndClear() { std::exchange(*this, {}).Invoke(); }
