/*
 * Keeps sleeping routines in a binary heap with the earliest time at the front, the children of
 * entry i standing at 2i+1 and 2i+2. Place notes the index of an entry in its routine's
 * queuePlace, which lets Remove find a routine without a search. PopDue takes out the front entry
 * through Remove as well.
 */
#include "engine/scene/WakeQueue.h"

#include <cmath>
#include <limits>

#include "engine/scene/RoutineRunner.h"

void WakeQueue::Push(RunningRoutine& running, double time) {
  // A NaN compares false with everything and would break the heap's order; as minus infinity it
  // sorts to the front.
  if (std::isnan(time)) time = -std::numeric_limits<double>::infinity();
  entries_.push_back({});
  SiftUp(entries_.size() - 1, {time, &running});
}

RunningRoutine* WakeQueue::PopDue(double now) {
  if (entries_.empty() || now < entries_.front().time) return nullptr;
  RunningRoutine* due = entries_.front().running;
  Remove(*due);
  return due;
}

void WakeQueue::Remove(RunningRoutine& running) {
  const std::size_t place = running.queuePlace;
  const Entry last = entries_.back();
  entries_.pop_back();
  if (place == entries_.size()) return;
  // The last entry may come from another branch, so it can be earlier than its new parent and have
  // to rise instead of sink.
  if (place > 0 && last.time < entries_[(place - 1) / 2].time) {
    SiftUp(place, last);
  } else {
    SiftDown(place, last);
  }
}

void WakeQueue::Place(std::size_t place, Entry entry) {
  entries_[place] = entry;
  entry.running->queuePlace = place;
}

void WakeQueue::SiftUp(std::size_t place, Entry entry) {
  while (place > 0) {
    const std::size_t parent = (place - 1) / 2;
    if (!(entry.time < entries_[parent].time)) break;
    Place(place, entries_[parent]);
    place = parent;
  }
  Place(place, entry);
}

void WakeQueue::SiftDown(std::size_t place, Entry entry) {
  const std::size_t size = entries_.size();
  for (std::size_t child = 2 * place + 1; child < size; child = 2 * place + 1) {
    if (child + 1 < size && entries_[child + 1].time < entries_[child].time) ++child;
    if (!(entries_[child].time < entry.time)) break;
    Place(place, entries_[child]);
    place = child;
  }
  Place(place, entry);
}
