// A map of integers that is stored as a list of pairs. To change it: write the map, Add a new key, then Set.
#pragma once

#include <map>
#include <optional>
#include <vector>

class JsonFields;

class IntDictionary {
 public:
  struct Pair {
    int key = 0, value = 0;

    void Fields(JsonFields& f);
  };

  /// Built from the pairs at first use. Of a key that is there twice, the first holds.
  std::map<int, int>& GetDictionary() const;
  /// Leaves a map that is already built as it is.
  void Add(Pair pair) { pairs_.push_back(pair); }
  /// Copies the map's values into the pairs.
  void Set();
  const std::vector<Pair>& GetAsList() const { return pairs_; }

  void Fields(JsonFields& f);

 private:
  std::vector<Pair> pairs_;
  mutable std::optional<std::map<int, int>> dict_;
};
