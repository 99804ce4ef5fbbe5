/*
 * Builds the developer tools under one object, as the developer settings ask. The console object
 * is made in any case but starts inactive, while the counters, the log and the ad panel depend on
 * their switches. Tools with a button put it in a shared strip, so the canvas and the strip come
 * before them. Two small components carry on afterwards: one turns the console on after start-up,
 * the other keeps the log at its end.
 */
#include "scenes/developer/DeveloperRig.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "framework/devtools/DevConsole.h"
#include "framework/devtools/DeveloperSettings.h"
#include "framework/devtools/FPSCounter.h"
#include "framework/devtools/GMCommand.h"
#include "framework/devtools/HUDFPS.h"
#include "framework/devtools/LoggingOnScreen.h"
#include "framework/startup/GameInitialManager.h"
#include "scenes/kit/Kit.h"
#include "services/ads/AdsInteractionBase.h"

namespace {

// Above the screens and below the ads.
constexpr int kOrder = 97;
constexpr Vec2 kStripButtonSize{196, 64};
// Leaves 8 between the bottom bar's height and the strip, so that the buttons do not cover the
// bar.
constexpr float kStripBottom = kit::kBottomBarHeight + 8;

Button& PlainButton(SceneObject& parent, const char* caption, Color color, Vec2 size) {
  Button& button = kit::ValueButton(parent, caption, {.color = color, .size = size});
  kit::CaptionOf(button).SetText(caption);
  return button;
}

Button& StripButton(SceneObject& strip, const char* caption) {
  return PlainButton(strip, caption, kit::kSoftInk, kStripButtonSize);
}

// The start-up switches the console off; this switches it on again afterwards.
struct ConsoleStarter : Component {
  void OnStart() override { StartRoutine(ShowAfterStartUp()); }

  static Routine ShowAfterStartUp() {
    // Waits for the start-up to finish, because a ShowGM(true) before that would be undone.
    co_await Until([] { return GameInitialManager::Instance()->isInitial; });
    GameInitialManager::Instance()->ShowGM(true);
  }
};

// Scrolls the content that it is on to its end whenever its height changes.
struct EndFollower : Component {
  void OnFrame() override {
    // The component must sit inside a ScrollView, since the parent found here is used at once.
    ScrollView& view = *Object().GetInParents<ScrollView>();
    const float now = view.Content().Size().y;
    // The exchange stores the new height even during a drag, so growth in that time is not caught
    // up on release. If the content grows from 800 to 850 while dragged, the view stays put; the
    // next change, say to 900, takes it to the end.
    if (std::exchange(height, now) != now && !view.IsDragged()) view.SetNormalizedPosition(1);
  }

  float height = 0;
};

DevConsole& AddConsole(SceneObject& root) {
  auto& console = root.AddChild("GMCommand").Add<DevConsole>();
  console.Object().SetActive(false);
  GMCommand::Register(console.commands);
  // The start-up manager must exist by now, so BuildSystem has to run before the developer tools
  // are built.
  GameInitialManager::Instance()->gmCommand = console.Object();
  return console;
}

void AddLog(SceneObject& area, SceneObject& strip) {
  auto& log = area.Add<LoggingOnScreen>();
  log.IsLimitLog = true;
  log.MaxMessageCount = 60;
  log.MaxCharLength = 40000;  // a save logs a whole record

  Image& panel = kit::Panel(area, {}, kit::kDim.WithAlpha(1), kit::kGap);
  // The last margin adds up the strip's distance from the bottom, its button height of 64 and a
  // gap, so the log ends above the strip.
  panel.Box().Stretch({kit::kGap, 620, kit::kGap, kStripBottom + kStripButtonSize.y + kit::kGap});
  SceneObject& column = kit::ScrollColumn(panel.Object());
  const TextStyle style{.size = 26, .horizontal = HorizontalAlign::Left, .vertical = VerticalAlign::Top};
  log.LogText = AddRect(column, "LogText").FitContent(false, true).Object().Add<Label>("", style);
  // Sits on the scrolled column, not on the label, because it compares the height of the whole
  // content.
  column.Add<EndFollower>();
  log.scrollView = panel.Object();
  // Only the panel is hidden. The log component is on the area, so it stays active while the panel
  // is closed.
  panel.Object().SetActive(false);

  Button& toggle = StripButton(strip, "Show Log");
  log.showHideButton = toggle.Object();
  log.showHideBtnText = kit::CaptionOf(toggle);
  toggle.onClick.Connect(log, &LoggingOnScreen::OnClick_ShowHideLog);
}

void AddAdPanel(SceneObject& root, SceneObject& strip) {
  SceneObject& holder = AddRect(root, "AdPanel").Stretch().Object();
  holder.SetActive(false);
  SceneObject& card = kit::Popup(holder);
  auto& panel = card.Add<AdsInteractionBase>();
  kit::Value(card, "Ad test", kit::kHeadingSize);
  const auto add = [&](const char* caption, Color color, void (AdsInteractionBase::*handler)()) {
    PlainButton(card, caption, color, {kit::kButtonWidth, 104}).onClick.Connect(panel, handler);
  };
  add("Rewarded video", kit::kPurple, &AdsInteractionBase::OnClickVideoAds);
  add("Interstitial", kit::kPurple, &AdsInteractionBase::OnClickIntertitialAds);
  add("Top banner", kit::kBlue, &AdsInteractionBase::OnClickBannerAdsTop);
  add("Bottom banner", kit::kBlue, &AdsInteractionBase::OnClickBannerAdsBottom);
  add("Placed banner", kit::kBlue, &AdsInteractionBase::OnClickBannerAdsPlacement);
  add("Hide banner", kit::kMist, &AdsInteractionBase::OnClickBannerAdsHide);
  add("Destroy banner", kit::kMist, &AdsInteractionBase::OnClickBannerAdsDestroy);
  add("Back", kit::kYellow, &AdsInteractionBase::OnClickBack);
  // Switches on the holder, not the card, because the holder is what was switched off above.
  StripButton(strip, "Ads").onClick.Connect(panel, [&holder] { holder.SetActive(true); });
}

void BuildTools(SceneObject& root) {
  const DeveloperSettings settings = DeveloperSettings::Load();
  // Made before the switches are looked at, so the commands are registered and the start-up
  // manager has its console object even when the console has no button.
  DevConsole& console = AddConsole(root);
  if (settings.fpsCounter) root.Add<FPSCounter>().enableDebug = true;
  if (settings.fpsWindow) root.Add<Quendral::Utils::HUDFPS>().render = true;
  // The two counters need neither canvas nor strip, so without a tool that has a button the work
  // ends here.
  if (!settings.console && !settings.onScreenLog && !settings.adPanel) return;

  root.Add<Canvas>(kOrder);
  SceneObject& area = kit::SafeArea(root);
  SceneObject& strip = kit::Row(area, 8);
  RectOf(strip).Place(anchor::kBottom, {0, kStripBottom}, {});
  if (settings.console) {
    root.Add<ConsoleStarter>();
    // The button flips isOpen only. Whether the console's object is active is a separate matter,
    // which ConsoleStarter sees to after the start-up.
    StripButton(strip, "Console").onClick.Connect(console, [&console] { console.isOpen = !console.isOpen; });
  }
  if (settings.onScreenLog) AddLog(area, strip);
  if (settings.adPanel) AddAdPanel(root, strip);
}

}  // namespace

void BuildDeveloperTools() { Instantiate({"DeveloperTools", BuildTools}); }

REGISTER_COMPONENT(ConsoleStarter);
REGISTER_COMPONENT(EndFollower);
