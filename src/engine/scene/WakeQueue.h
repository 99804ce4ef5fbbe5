// The routines that sleep until a clock reaches their time, soonest first, so that a frame looks only at
// those whose time has come.
#pragma once

#include <cstddef>
#include <vector>

struct RunningRoutine;

class WakeQueue {
 public:
  bool Empty() const { return entries_.empty(); }
  /// Not a number counts as a time long past.
  void Push(RunningRoutine& running, double time);
  /// Takes out the soonest if its time is not after `now`.
  RunningRoutine* PopDue(double now);
  /// Takes out one that waits here, wherever it stands.
  void Remove(RunningRoutine& running);
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    double time;
    RunningRoutine* running;
  };

  void Place(std::size_t place, Entry entry);
  void SiftUp(std::size_t place, Entry entry);
  void SiftDown(std::size_t place, Entry entry);

  std::vector<Entry> entries_;
};
