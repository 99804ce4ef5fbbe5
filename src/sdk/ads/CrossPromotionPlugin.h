// The maker's own plug-in, which shows ads for its other apps. It is called by method name, answers with
// event texts on the main thread, and may throw.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

class CrossPromotionPlugin {
 public:
  static std::unique_ptr<CrossPromotionPlugin> MakeLocal();
  virtual ~CrossPromotionPlugin() = default;

  Event<const std::string&> onEventText;

  virtual void Call(std::string_view method, const std::string& argument) = 0;
};
