// The segments in play, in the order of their spawning. The segments of long notes made late and those caught
// stand anywhere in that order, so one is put in or taken out in its place without moving the rest.
#pragma once

#include <cstddef>
#include <iterator>
#include <map>

#include "engine/core/Ref.h"
#include "engine/scene/ShelfAllocator.h"
#include "gameplay/play/Ball.h"

class SegmentList {
  // The cull walks it every few frames: its nodes are kept together.
  using Map = std::map<Ball::SpawnOrder, Ref<Ball>, std::less<>,
                       ShelfAllocator<std::pair<const Ball::SpawnOrder, Ref<Ball>>>>;

 public:
  class Iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = Ref<Ball>;
    using difference_type = std::ptrdiff_t;
    using pointer = const Ref<Ball>*;
    using reference = const Ref<Ball>&;

    Iterator() = default;
    reference operator*() const { return place_->second; }
    pointer operator->() const { return &place_->second; }
    Iterator& operator++() { return ++place_, *this; }
    Iterator operator++(int) { return Iterator(place_++); }
    Iterator& operator--() { return --place_, *this; }
    Iterator operator--(int) { return Iterator(place_--); }
    bool operator==(const Iterator&) const = default;

   private:
    friend class SegmentList;
    explicit Iterator(Map::const_iterator place) : place_(place) {}
    Map::const_iterator place_;
  };

  Iterator begin() const { return Iterator(segments_.begin()); }
  Iterator end() const { return Iterator(segments_.end()); }
  std::size_t size() const { return segments_.size(); }
  bool empty() const { return segments_.empty(); }
  const Ref<Ball>& front() const { return segments_.begin()->second; }
  const Ref<Ball>& back() const { return segments_.rbegin()->second; }

  /// In its place by its spawn order, which no other segment in the list has.
  void Insert(Ball& ball) { segments_.insert_or_assign(ball.spawnOrder, Ref<Ball>(ball)); }
  Iterator Erase(Iterator place) { return Iterator(segments_.erase(place.place_)); }
  /// Where the segment stands, found by its spawn order; the end if it is not in the list.
  Iterator Find(const Ball& ball) const {
    const auto place = segments_.find(ball.spawnOrder);
    return place != segments_.end() && place->second == &ball ? Iterator(place) : end();
  }
  void clear() { segments_.clear(); }

 private:
  Map segments_;
};
