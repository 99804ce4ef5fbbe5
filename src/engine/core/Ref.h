// Versioned handles: a Ref reads as empty once its target is gone. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

/// The base of everything that a Ref can point to, and so of everything that can own a listener or a tween.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }  // NOLINT: a copy keeps its own identity

 protected:
  ~Tracked();
  /// Empties every Ref to this object for good, ahead of its destructor.
  void Expire();

 private:
  template <class>
  friend class Ref;

  // Cells are reused but never freed, so a Ref can always read the one it knows.
  struct Cell {
    std::uint64_t version = 0;
    Cell* nextFree = nullptr;
  };
  static Cell*& FreeCells();
  static Cell* NewCell();

  Cell* cell_;
};

[[noreturn]] void ThrowEmptyRef();

/// T may be incomplete wherever the Ref is only stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) {
    const Tracked* tracked = target;
    if (!tracked || !tracked->cell_) return;
    target_ = target;
    cell_ = tracked->cell_;
    version_ = cell_->version;
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return cell_ && cell_->version == version_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  /// Throws when empty, which ends the caller's step with a logged error instead of a crash.
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowEmptyRef();
    return target;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  const Tracked::Cell* cell_ = nullptr;
  std::uint64_t version_ = 0;
};

/// A callback that does nothing once `owner` is gone. `action` is a callable or a member function of the
/// owner.
template <class Owner, class Action>
auto Bind(Owner& owner, Action action) {
  return [ref = Ref<Owner>(owner), action = std::move(action)](auto&&... args) mutable -> void {
    if (!ref) return;
    if constexpr (std::is_member_function_pointer_v<Action>) {
      std::invoke(action, *ref, std::forward<decltype(args)>(args)...);
    } else {
      action(std::forward<decltype(args)>(args)...);
    }
  };
}
