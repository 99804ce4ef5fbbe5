// Tells the player that the game must be updated. Nothing closes it.
#pragma once

#include "engine/device/Host.h"
#include "framework/GUI.h"

class UIForceUpdate : public GUIBase {
 public:
  std::string playStoreLink, appStoreLink;

  void OnClick_ForceUpdate() { StartRoutine(OpenStorePage()); }

 private:
  Routine OpenStorePage() {
    constexpr double kDelaySeconds = 0.5;
    co_await Seconds(kDelaySeconds);
    Host::OpenLink(playStoreLink);
  }
};

using UIForceUpdateHandler = HandlerOf<UIForceUpdate>;
