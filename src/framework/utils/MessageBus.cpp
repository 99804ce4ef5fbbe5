/*
 * Queues messages and hands them to the listeners of their type in the order of subscription.
 * OnFrame works through the queue until its time is used up, while urgent messages go straight to
 * DispatchMessage. Deliveries can nest, and deliveryDepth_ counts those in progress.
 */
#include "framework/utils/MessageBus.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Quendral::Utils {

void MessageBus::Initialize() {
  if (std::exchange(isInit, true)) return;
  normalMSGs_.clear();
}

void MessageBus::Annouce(Message message) {
  MessageBus& bus = *Instance();
  bus.Initialize();
  bus.SendMessage(std::move(message), false);
}

void MessageBus::Add(int type, Listener listener) {
  Initialize();
  auto& listeners = listeners_[type];
  // Sweeps out listeners whose owner is gone, but not during a delivery, where erasing would shift
  // the positions that DispatchMessage is walking through.
  if (deliveryDepth_ == 0) std::erase_if(listeners, [](const Listener& old) { return !old.owner; });
  listeners.push_back(std::move(listener));
}

void MessageBus::Remove(int type, const Tracked& owner, MethodKey method) {
  if (singletons::IsApplicationQuitting()) return;
  Initialize();
  auto& listeners = listeners_[type];
  const auto match = std::find_if(listeners.begin(), listeners.end(), [&](const Listener& listener) {
    return listener.owner == &owner && listener.method == method;
  });
  if (match != listeners.end()) listeners.erase(match);
}

void MessageBus::SendMessage(Message message, bool atOnce) {
  if (atOnce) {
    DispatchMessage(message);
  } else {
    normalMSGs_.push_back(std::move(message));
  }
}

void MessageBus::DispatchMessage(const Message& message) {
  // The reference holds even if a listener subscribes to a new type, since a std::map does not
  // move its values. The size is read anew on each pass, so a listener added for this type
  // meanwhile also gets this message.
  const auto& listeners = listeners_[message.messageType];
  ++deliveryDepth_;
  // By position and on a copy: a listener may change the list.
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    const auto call = listeners[i].call;
    try {
      call(message);
    } catch (const std::exception& failure) {
      // One failing listener must not keep the message from the rest.
      Log::Info("Error:{}", failure.what());
    }
  }
  --deliveryDepth_;
}

void MessageBus::OnFrame() {
  if (!isInit) return;
  const TimeSource& clock = *Time::Source();
  const double lastBreakTime = clock.Seconds();
  while (!normalMSGs_.empty()) {
    // Taken off before delivery, because a listener may queue more. Those are handled in this same
    // loop while time lasts.
    const Message message = std::move(normalMSGs_.front());
    normalMSGs_.pop_front();
    DispatchMessage(message);
    // Tested after a delivery, so at least one message gets through per frame, however slow it is.
    if (clock.Seconds() - lastBreakTime >= MAX_FRAME_TIME) return;
  }
}

}  // namespace Quendral::Utils

REGISTER_COMPONENT(Quendral::Utils::MessageBus);
