/*
 * Switches between two screens and measures the time spent on each. The current tab is a flag in
 * GamePlayConstant, shared with the rest of the game; a click flips it, recolours the tabs and
 * swaps the screens. OnFrame adds the frame's time to the counter of whichever screen is active,
 * and a reported switch sends the counter of the screen being left and clears it.
 */
#include "screens/views/UITopBottom.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/GUI.h"
#include "gameplay/play/GamePlayConstant.h"
#include "services/analytics/GameAnalyticEvents.h"
#include "services/analytics/TimeInAnalyticEvents.h"

namespace {

constexpr int kMenu = GUIName::GUI_UIMainMenuHandler, kDiscovery = GUIName::GUI_UIDiscoveryHandler;
constexpr int kCheatTaps = 5;
constexpr float kCheatTapSeconds = 1;

// Returns a reference, so that the click handlers can read and set the flag in one exchange.
bool& IsDiscoveryMode() { return GamePlayConstant::Instance()->isDiscoveryMode; }

GUIBase* ViewOf(int screen) { return GUIManager::instance()->GetGUI<GUIBase>(screen); }

bool IsOn(int screen) {
  const GUIBase* view = ViewOf(screen);
  // A screen that the manager does not have counts as off.
  return view && view->Object().IsActive();
}

void SwitchOff(int screen) {
  if (GUIBase* view = ViewOf(screen)) view->Object().SetActive(false);
}

void SwitchOn(int screen) {
  // A screen that was hidden for a run needs a real show, or it would stay faded out and deaf to the back
  // key.
  GUIManager::instance()->ShowGUI(screen);
  // SwitchOff deactivates the object without a hide, so it is activated here explicitly.
  if (GUIBase* view = ViewOf(screen)) view->Object().SetActive(true);
}

}  // namespace

bool UITopBottom::Show(const GUIParams& parameters) {
  // The flag must be cleared before Refresh, which takes both the colours and the logged
  // impression from it.
  IsDiscoveryMode() = false;
  Refresh();
  const Vec2 screen = Device::Current().ScreenSize();
  // Whole-number division: 1920 by 1080 logs 1. The lower bound of 1 keeps a zero width from
  // dividing by zero.
  Log::Info("-- : {}", int(screen.y) / std::max(int(screen.x), 1));
  return GUIBase::Show(parameters);
}

void UITopBottom::Hide(const GUIParams& parameters) {
  TimeInAnalyticEvents& times = *TimeInAnalyticEvents::Instance();
  if (IsOn(kMenu)) times.LogTimeInMainMenu(timeLogMainMenu);
  if (IsOn(kDiscovery)) times.LogTimeInDiscovery(timeLogDiscovery);
  GUIBase::Hide(parameters);
}

void UITopBottom::Refresh() {
  img_Home->color = txt_Home->color = IsDiscoveryMode() ? color_normal : color_focus;
  img_Discovery->color = txt_Discovery->color = IsDiscoveryMode() ? color_focus : color_normal;
  GameAnalyticEvents::LogImpression(IsDiscoveryMode() ? "discover" : "home");
}

void UITopBottom::OnClick_Home() {
  // Sets the flag and tells what it was; a tap on the tab that is already open ends here, with no
  // second impression or report.
  if (!std::exchange(IsDiscoveryMode(), false)) return;
  Refresh();
  Open_Home();
  TimeInAnalyticEvents::Instance()->LogTimeInDiscovery(std::exchange(timeLogDiscovery, 0));
  GameAnalyticEvents::LogButtonClick("home");
}

void UITopBottom::OnClick_Discovery(bool isReported) {
  if (std::exchange(IsDiscoveryMode(), true)) return;
  Refresh();
  Open_Discovery();
  // An unreported switch leaves the menu's seconds in the counter, to be included in a later
  // report.
  if (!isReported) return;
  TimeInAnalyticEvents::Instance()->LogTimeInMainMenu(std::exchange(timeLogMainMenu, 0));
  GameAnalyticEvents::LogButtonClick("discover");
}

void UITopBottom::Open_Home() {
  SwitchOn(kMenu);
  SwitchOff(kDiscovery);
}

void UITopBottom::Open_Discovery() {
  SwitchOff(kMenu);
  SwitchOn(kDiscovery);
}

void UITopBottom::OnClickCheat() {
  const auto now = float(Time::RealNow());
  // The time of every tap is stored, but only one within a second of the last is counted. After a
  // pause, a tap at 10.0 only sets the time; those at 10.3, 10.6, 10.9, 11.2 and 11.5 bring the
  // count to 5. A slow tap does not clear the count.
  if (now - std::exchange(timeCheatPress, now) >= kCheatTapSeconds || ++countCheatPress < kCheatTaps) return;
  countCheatPress = 0;
  GUIManager::instance()->ShowGUI(GUIName::GUI_UICheatHandler);
}

void UITopBottom::OnFrame() {
  GUIBase::OnFrame();
  if (IsOn(kMenu)) timeLogMainMenu += Time::Delta();
  if (IsOn(kDiscovery)) timeLogDiscovery += Time::Delta();
}

REGISTER_COMPONENT(UITopBottom);
REGISTER_COMPONENT(UITopBottomHandler);
