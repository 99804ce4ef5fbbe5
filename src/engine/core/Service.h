// The base of the engine's parts of which a run has exactly one: `Scene::Current()`, `Input::Current()`.
#pragma once

#include <stdexcept>

template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Current() {
    if (!current_) throw std::logic_error("An engine service was used while no engine runs");
    return static_cast<T&>(*current_);
  }
  static bool Exists() { return current_ != nullptr; }

 protected:
  Service() { current_ = this; }
  ~Service() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline Service* current_ = nullptr;
};
