// The components that take one kind of per-frame step, in their order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

class StepList {
 public:
  /// With a slot, each component keeps its place in the list there, so that it can rest.
  explicit StepList(void (Component::*step)(), std::uint32_t Component::*slot = nullptr)
      : step_(step), slot_(slot) {}

  void Add(Component& component);
  void Run();
  /// Must run before the memory of an ended component is freed.
  void DropEnded();
  /// A resting component keeps its place but is not visited until it wakes.
  void SetResting(const Component& component, bool resting);
  /// One that is not live, such as a pooled one, is passed over without a look at its memory.
  void SetAsleep(const Component& component, bool asleep);
  /// The components whose memory the last run read.
  std::size_t Looks() const { return looks_; }
  /// The entries that the last run read: a stretch with nothing to visit is passed over whole.
  std::size_t Walked() const { return walked_; }

 private:
  struct Entry {
    Component* component;
    int order;
    bool resting = false;
    /// Not live: kept beside the entry, as the component of each is far away in memory.
    bool asleep = false;

    bool Visited() const { return !resting && !asleep; }
  };
  Entry* Find(const Component& component);
  void Set(const Component& component, bool Entry::*flag, bool value);

  void Renumber(std::size_t from);
  /// Counts again the visited entries of each stretch, from the one that holds `from` on.
  void Recount(std::size_t from);

  void (Component::*step_)();
  std::uint32_t Component::*slot_;
  std::vector<Entry> entries_;
  /// Entries in a stretch: after a big level, the pooled ones lie in long runs that would be read one by one
  /// in every later frame.
  static constexpr std::size_t kStretch = 64;
  /// By stretch, how many of its entries are visited.
  std::vector<std::uint32_t> visited_;
  std::size_t looks_ = 0, walked_ = 0;
};
