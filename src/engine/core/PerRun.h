// State that would be a global, but ends with the engine, so that one process can run the game many times.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Service.h"

class PerRunStore : public Service<PerRunStore> {
 public:
  ~PerRunStore() {
    while (!cleanUps_.empty()) {
      const auto cleanUp = cleanUps_.back();
      cleanUps_.pop_back();
      cleanUp();
    }
  }
  void AtEnd(void (*cleanUp)()) { cleanUps_.push_back(cleanUp); }

 private:
  std::vector<void (*)()> cleanUps_;
};

/// This run's one T, made at first use. Main thread only.
template <class T>
T& PerRun() {
  static T* value = nullptr;
  if (!value) {
    PerRunStore& store = PerRunStore::Current();
    value = new T();
    store.AtEnd([] {
      delete value;
      value = nullptr;
    });
  }
  return *value;
}
