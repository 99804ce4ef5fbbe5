// Sweeps every trigger along its way of this frame, and reports contacts in the order in which they happened.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Trigger.h"

/// The share of `way` at which a point leaving `start` is first inside a box around the origin.
std::optional<float> FirstTouch(Vec3 start, Vec3 way, Vec3 halfSize);

class SceneObject;

class TriggerWorld : public Service<TriggerWorld> {
 public:
  /// The trigger starts where it is: its way to there touches nothing.
  void Add(Trigger& trigger);
  void Remove(Trigger& trigger);
  void Teleport(Trigger& trigger);
  /// Its size or center changed.
  void Reshaped(Trigger& trigger);
  void Step();

  /// The object of the trigger in that slot moved, and nothing but its own position changed: the box
  /// goes along with it, so that the step need not look at the object again.
  void Follow(std::uint32_t slot, const SceneObject& object);
  /// The object of the trigger in that slot, or one above it, moved otherwise: the step works its box out.
  void Forget(std::uint32_t slot, const SceneObject& object);

  /// What the last step did: the pairs it swept and the triggers it moved to close gaps.
  struct Work {
    std::size_t sweeps = 0, moves = 0;
  };
  Work LastWork() const { return work_; }
  /// The box that the world keeps for the trigger, as of its last step or its object's last move.
  std::optional<Trigger::Box> KeptBox(const Trigger& trigger) const;

 private:
  struct Contact {
    Ref<Trigger> listener, other;
    float moment = 0;  // share of the frame
    bool entering = true;
  };

  /// A trigger's center at the last step and its box at this one, with what the step reads of it, so that
  /// a step over many triggers that only moved walks these in a row and nothing else. One cache line.
  struct Way {
    Vec3 previous{0};
    Trigger::Box current;
    /// The trigger's center in its object's space, as of the last time the box was worked out.
    Vec3 center{0};
    SceneObject* owner = nullptr;
    /// The listeners that this trigger touches.
    int touches = 0;
    bool listening = false;
    /// `current` is the box as it stands. Only the single trigger of an object is kept known: its object
    /// tells the world of each move.
    bool known = false;
  };
  static_assert(sizeof(Way) <= 64, "A trigger's way is one cache line");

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
  /// Works the box out afresh.
  void Measure(Trigger& trigger, Way& way) const;
  /// Keep the object's note of the slot of its single trigger.
  void ClaimSlot(Trigger& trigger);
  void ReleaseSlot(Trigger& trigger);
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
