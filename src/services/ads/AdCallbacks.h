// The actions that wait for one outcome of an ad. An action may ask for the next ad while it is being called.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

using Action = std::function<void()>;

class AdCallbacks {
 public:
  /// An absent action is left out.
  void Add(Action action);
  /// The same for an observer, who can take it back.
  template <class Owner>
  void Add(Owner& owner, void (Owner::*method)()) {
    members_.push_back({Bind(owner, method), &owner});
  }
  void Remove(const Tracked& owner);
  void Replace(Action action);
  void Clear() { members_.clear(); }
  bool IsEmpty() const { return members_.empty(); }

  void Invoke() const;
  void InvokeAndClear();

 private:
  struct Member {
    Action action;
    Ref<const Tracked> owner;
  };

  std::vector<Member> members_;
};
