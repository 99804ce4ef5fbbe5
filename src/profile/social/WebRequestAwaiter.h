// Lets a routine wait for a web request. The routine then reads the answer from the request itself.
#pragma once

#include "engine/net/Web.h"
#include "engine/scene/Routine.h"

namespace ParseVumo {

struct WebRequestAwaiter {
  bool await_ready() const { return operation->IsDone(); }
  void await_suspend(Routine::Handle continuation) const {
    const auto isOver = [](void* transfer) { return static_cast<WebTransfer*>(transfer)->IsDone(); };
    Routine::Suspend(continuation, {.isOver = isOver, .context = operation.get()});
  }
  void await_resume() const {}

  std::shared_ptr<WebTransfer> operation;
};

namespace ExtensionMethods {

inline WebRequestAwaiter GetAwaiter(std::shared_ptr<WebTransfer> operation) { return {std::move(operation)}; }

}  // namespace ExtensionMethods
}  // namespace ParseVumo
