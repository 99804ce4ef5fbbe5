// Sweeps every trigger along its way of this frame, and reports contacts in the order in which they happened.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Trigger.h"

/// The share of `way` at which a point leaving `start` is first inside a box around the origin.
std::optional<float> FirstTouch(Vec3 start, Vec3 way, Vec3 halfSize);

class TriggerWorld : public Service<TriggerWorld> {
 public:
  /// The trigger starts where it is: its way to there touches nothing.
  void Add(Trigger& trigger);
  void Remove(Trigger& trigger);
  void Teleport(Trigger& trigger);
  void Step();

 private:
  struct Contact {
    Ref<Trigger> listener, other;
    float moment = 0;  // share of the frame
    bool entering = true;
  };

  /// A trigger's box at the last step and at this one.
  struct Way {
    Trigger::Box previous, current;
  };

  static bool Listens(const Trigger& trigger);
  bool Holds(const Trigger& trigger) const;
  /// Closes the gaps that removals left, keeping the order in which the triggers came.
  void Compact();
  void Sweep(Trigger& listener, const Way& heard, Trigger& other, const Way& way,
             std::vector<Contact>& changes);
  bool IsTouching(const Trigger& listener, Trigger& other) const;
  void SetTouching(Trigger& listener, Trigger& other, bool touching);
  void Report(const Contact& contact);

  /// A removed trigger leaves a gap until the next step.
  std::vector<Trigger*> triggers_;
  /// By slot, beside the triggers: the sweep over all of them walks these in a row.
  std::vector<Way> ways_;
  std::size_t gaps_ = 0;
  /// What each listener touches.
  std::unordered_map<const Trigger*, std::unordered_set<Trigger*>> touching_;
  /// In the order of their triggers' coming.
  std::vector<Trigger*> listeners_;
  std::uint64_t hearingChanges_ = ~std::uint64_t(0);
  /// This step's contacts, by listener.
  std::vector<std::vector<Contact>> heard_;
  std::vector<Contact> changes_;
};
