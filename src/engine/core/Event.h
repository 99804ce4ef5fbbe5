// A list of listeners, each of which ends with its owner. Listeners may connect, disconnect and destroy
// anything, the event included, while it is being raised.
#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Contain.h"
#include "engine/core/Ref.h"

/// What all events share, whatever their arguments. A copy starts without listeners; assignment keeps them.
class EventBase {
 public:
  /// Removes every listener of `owner`.
  void Disconnect(const Tracked& owner);
  /// Removes the latest connection of this member function.
  template <class Method>
  void Disconnect(const Tracked& owner, Method method) {
    Remove(owner, std::bit_cast<MethodKey>(method));
  }
  void Clear();
  std::size_t ListenerCount() const;
  bool HasListeners() const { return ListenerCount() > 0; }

 protected:
  using MethodKey = std::array<std::uintptr_t, 2>;
  struct Listener {
    virtual ~Listener() = default;
    Ref<const Tracked> owner;  // emptied on disconnection
    MethodKey method{};
  };

  EventBase() = default;
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) { return *this; }  // NOLINT: listeners belong to the place
  ~EventBase() { Clear(); }

  void Add(std::unique_ptr<Listener> listener, const Tracked& owner, MethodKey method);
  /// Calls `call(listener, context)` for the listeners connected before now.
  void ForEach(void (*call)(Listener&, void*), void* context) const;

 private:
  struct State;
  void Remove(const Tracked& owner, MethodKey method);

  std::shared_ptr<State> state_;
};

template <class... Args>
class Event : public EventBase {
 public:
  void Connect(const Tracked& owner, std::function<void(Args...)> action) {
    Add(std::unique_ptr<Listener>(new Typed(std::move(action))), owner, {});
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Connect(Owner& owner, Method method) {
    auto action = [&owner, method](Args... args) { (owner.*method)(args...); };
    Add(std::unique_ptr<Listener>(new Typed(action)), owner, std::bit_cast<MethodKey>(method));
  }

  void Raise(Args... args) const {
    auto call = [&](Listener& listener) { static_cast<Typed&>(listener).action(args...); };
    ForEach([](Listener& listener, void* context) { (*static_cast<decltype(call)*>(context))(listener); },
            &call);
  }

 private:
  struct Typed : Listener {
    explicit Typed(std::function<void(Args...)> action) : action(std::move(action)) {}
    std::function<void(Args...)> action;
  };
};
