// Small operations on lists.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

namespace IListExtensions {

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T>
void AddIfAbsent(std::vector<T>& list, const T& value) {
  if (!Contains(list, value)) list.push_back(value);
}

/// Removes the first occurrence, and tells whether there was one.
template <class T>
bool Remove(std::vector<T>& list, const T& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

/// Takes an item out and puts it in again at `newIndex`. Throws when either index is outside the list.
template <class T>
void Move(std::vector<T>& list, std::size_t oldIndex, std::size_t newIndex) {
  const auto from = &list.at(oldIndex), to = &list.at(newIndex);
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = int(list.size());
  for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random::Int(i, count)]);
}

}  // namespace IListExtensions
