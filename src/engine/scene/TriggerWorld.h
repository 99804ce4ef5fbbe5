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

  /// What the last step did: the pairs it swept and the triggers it moved to close gaps.
  struct Work {
    std::size_t sweeps = 0, moves = 0;
  };
  Work LastWork() const { return work_; }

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

  /// Where the listeners' boxes went over the frame, on each axis.
  struct Reach {
    /// A share of the size of the numbers involved: the rounding of a sweep is a few parts in ten million of
    /// it.
    static constexpr float kRoom = 1e-4f, kLeastRoom = 1e-30f;
    Vec3 low, high;
    /// The room for the listeners' numbers.
    Vec3 room;

    /// The way from `from` to the box lies well beyond every listener's on some axis: no sweep of it can
    /// touch one.
    bool Misses(Vec3 from, const Trigger::Box& box) const;
  };

  static bool Listens(const Trigger& trigger);
  Reach ReachOfListeners() const;
  bool Holds(const Trigger& trigger) const;
  /// Closes the gaps that removals left, keeping the order in which the triggers came.
  void Compact();
  /// Sweeps the trigger against every listener but its own object's, keeping the contacts by listener.
  void SweepAll(Trigger& other, const Way& way);
  void Sweep(Trigger& listener, const Way& heard, Trigger& other, const Way& way,
             std::vector<Contact>& changes);
  bool IsTouching(const Trigger& listener, Trigger& other) const;
  void SetTouching(Trigger& listener, Trigger& other, bool touching);
  void Report(const Contact& contact);

  /// Gaps are closed once one slot in this many is a gap.
  static constexpr std::size_t kGapShare = 4;
  /// A removed trigger leaves a gap, closed at a step once there are enough of them.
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
  Work work_;
};
