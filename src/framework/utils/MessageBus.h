// Lets screens and cells talk without knowing each other: queued messages, delivered by their type.
#pragma once

#include <any>
#include <deque>
#include <map>

#include "framework/startup/Singletons.h"
#include "framework/utils/MessageBusType.h"

namespace Quendral::Utils {

struct Message {
  Message() = default;
  explicit Message(int type, std::any data = {}) : messageType(type), data(std::move(data)) {}

  /// Null when the message carries no T.
  template <class T>
  const T* DataAs() const {
    return std::any_cast<T>(&data);
  }

  int messageType = 0;
  std::any data;
};

class MessageBus : public SingletonMono<MessageBus> {
 public:
  static constexpr double MAX_FRAME_TIME = 1.0 / 60;

  bool isInit = false;

  /// `listener` is a member function of `owner` or a callable, and takes the message. It ends with its owner.
  template <class Owner, class Action>
  void Subscribe(int type, Owner& owner, Action listener) {
    Add(type, {Ref<const Tracked>(owner), KeyOf(listener), Bind(owner, listener)});
  }
  /// Removes the first subscription of this member function.
  template <class Method>
  void Unsubscribe(int type, const Tracked& owner, Method method) {
    Remove(type, owner, KeyOf(method));
  }
  /// Removes the owner's first subscription of a callable.
  void Unsubscribe(int type, const Tracked& owner) { Remove(type, owner, {}); }

  /// Once per bus: drops whatever was queued before. Subscribing, unsubscribing and announcing do it first.
  void Initialize();

  static void Annouce(Message message);
  static void AnnouceHighPriorityMessage(const Message& message) { Instance()->DispatchMessage(message); }
  void SendMessage(Message message, bool atOnce);
  void DispatchMessage(const Message& message);

  void OnStart() override { Initialize(); }
  void OnFrame() override;

 private:
  using MethodKey = std::array<std::uintptr_t, 2>;
  struct Listener {
    Ref<const Tracked> owner;
    MethodKey method;
    std::function<void(const Message&)> call;
  };

  template <class Action>
  static MethodKey KeyOf(const Action& action) {
    if constexpr (std::is_member_function_pointer_v<Action>) return std::bit_cast<MethodKey>(action);
    return {};
  }
  void Add(int type, Listener listener);
  void Remove(int type, const Tracked& owner, MethodKey method);

  std::map<int, std::vector<Listener>> listeners_;
  std::deque<Message> normalMSGs_;
  int deliveryDepth_ = 0;
};

}  // namespace Quendral::Utils
