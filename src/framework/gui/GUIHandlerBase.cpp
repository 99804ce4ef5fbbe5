/*
 * Creates a screen from its template and takes it through showing, hiding and, if so set,
 * destruction. The status decides which calls have an effect, and each transition runs as a
 * routine that replaces the one before it. Scripted transitions displace the canvas's panels from
 * the poses recorded at creation, while clip transitions play on the view's animation player. View
 * callbacks can re-enter this class, so the status is set before they run and checked again after
 * them.
 */
#include "framework/gui/GUIHandlerBase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/motion/AnimationPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "framework/gui/GUIAnimation.h"

namespace RUverevave::GUI {
namespace {

constexpr float kDestroyDelay = 0.2f;
constexpr const char* kRootName = "GUIRoot";
constexpr const char* kShowClip = "showAnimClip";
constexpr const char* kHideClip = "hideAnimClip";

// Direct moves nothing and needs no curve; the other kinds need two keys, since a single key spans
// no time.
bool CanPlay(GUIAnimShowHide kind, const Curve& curve) {
  return kind == GUIAnimShowHide::Direct || curve.keys.size() >= 2;
}

// The amount is a share of the screen or of a right angle: 0.5 on a screen 1080 wide moves a panel
// by 540, and 0.5 of a turn is 45 degrees. For Zoom it is the scale factor itself, so the resting
// value there is 1 and not 0.
void Displace(SceneObject& panel, const Pose& rest, GUIAnimShowHide kind, float amount) {
  const Vec2 screen = Device::Current().ScreenSize();
  const auto move = [&](Vec3 way) { panel.SetLocalPosition(rest.oPosition + way * amount); };
  const auto turn = [&](Vec3 axis) { panel.SetLocalAngles(rest.oEulerAngles + axis * 90.0f * amount); };
  switch (kind) {
    case GUIAnimShowHide::Direct: break;
    case GUIAnimShowHide::MoveHorizontal: move({screen.x, 0, 0}); break;
    case GUIAnimShowHide::MoveVertical: move({0, screen.y, 0}); break;
    case GUIAnimShowHide::RotateX: turn({1, 0, 0}); break;
    case GUIAnimShowHide::RotateY: turn({0, 1, 0}); break;
    case GUIAnimShowHide::RotateZ: turn({0, 0, 1}); break;
    case GUIAnimShowHide::Zoom: panel.SetLocalScale(rest.oScale * amount); break;
  }
}

}  // namespace

void GUIHandlerBase::OnEnable() {
  if (gui) WireView();
}

void GUIHandlerBase::WireView() {
  // Wiring can happen at creation and again at every enabling, so the events are emptied to keep
  // one connection each. This also drops listeners that others have added.
  for (Event<>* event : {&onBeginShowing, &onEndShowing, &onBeginHidding, &onEndHidding}) event->Clear();
  gui->handler = this;
  onBeginShowing.Connect(*gui, &GUIBase::OnBeginShowing);
  onEndShowing.Connect(*gui, &GUIBase::OnEndShowing);
  onBeginHidding.Connect(*gui, &GUIBase::OnBeginHidding);
  onEndHidding.Connect(*gui, &GUIBase::OnEndHidding);
}

SceneObject* GUIHandlerBase::InitExc() {
  try {
    // Screens share one root object, which is created by the first that does not find it.
    if (!rootGUI) rootGUI = Scene::Current().Find(kRootName);
    if (!rootGUI) rootGUI = Scene::Current().AddObject(kRootName);
    SceneObject& instance = Instantiate(guiTemplateObj, *rootGUI);
    gui = instance.GetInChildren<GUIBase>();
    if (gui) WireView();
    guiCanvas = instance.GetInChildren<Canvas>();
    if (guiCanvas) guiCanvas->camera = guiCamera;
    return &instance;
  } catch (const std::exception& failure) {
    Log::Error("Error:{}", failure.what());
    return nullptr;
  }
}

// Only direct children of the canvas with a UiRect count as panels. Their order matters, as it
// pairs them with the recorded poses.
std::vector<SceneObject*> GUIHandlerBase::Panels() const {
  std::vector<SceneObject*> panels;
  for (const auto& child : guiCanvas->Object().Children()) {
    if (child->Get<UiRect>()) panels.push_back(child.get());
  }
  return panels;
}

bool GUIHandlerBase::Init() {
  // A screen that still has its view is reused, so its resting poses are not recorded again.
  if (status != GUIStatus::Invalid && gui) return true;
  try {
    status = GUIStatus::Invalid;
    guiObject = InitExc();
    if (!guiObject) return true;
    status = GUIStatus::Ready;
    restingPoses_.clear();
    // Recorded straight after creation, before a transition can have displaced a panel.
    for (const SceneObject* panel : Panels()) restingPoses_.push_back(Pose::Of(*panel));
    if (guiAnimType == GUIAnimationType::AnimationClip) {
      if (showAnimClip) gui->animController->AddClip(kShowClip, *showAnimClip);
      if (hideAnimClip) gui->animController->AddClip(kHideClip, *hideAnimClip);
    }
    return true;
  } catch (const std::exception& failure) {
    Log::Error("Init GUI panel - Init {}HandlerException - {}", guiName, failure.what());
    return false;
  }
}

bool GUIHandlerBase::Show(const GUIParams& parameters) {
  // Builds the screen on its first showing and again after it was destroyed. Whether that worked
  // is read from the status below.
  if (status == GUIStatus::Invalid || !gui) Init();
  if (status == GUIStatus::Invalid) {
    Log::Info("Invalid status!");
    return false;
  }
  // This also ends the circle with the view, whose own Show calls this one again.
  if (status == GUIStatus::Showing || status == GUIStatus::Showed) return true;

  // A screen shown again within the delay after hiding keeps its instance.
  destroyingGUI.Stop();
  // A screen without animation takes this way too while it is hiding, because its hide routine has
  // to be stopped.
  if (status == GUIStatus::Hiding || guiAnimType != GUIAnimationType::None) {
    StartTransition(GUIStatus::Showing, parameters);
    return true;
  }
  // Set before the view is called, so that its call back into this method returns at the status
  // check.
  status = GUIStatus::Showed;
  guiObject->SetActive(true);
  gui->Show(parameters);
  onBeginShowing.Raise();
  onEndShowing.Raise();
  return true;
}

void GUIHandlerBase::Hide(const GUIParams& parameters) {
  if (!guiObject) return;
  if (status == GUIStatus::Invalid) Log::Info("Invalid status!");
  if (status == GUIStatus::Ready || status == GUIStatus::Showing || status == GUIStatus::Showed) {
    StartTransition(GUIStatus::Hiding, parameters);
  }
}

void GUIHandlerBase::StartTransition(GUIStatus newStatus, const GUIParams& parameters) {
  showingGUI.Stop();
  hiddingGUI.Stop();
  status = newStatus;
  const bool showing = newStatus == GUIStatus::Showing;
  // A routine runs up to its first wait inside StartRoutine, so a second transition can begin
  // there. If this one is number 5 and the view hides itself, the count is 6 on return, and the
  // handle of the newer routine is left alone.
  const int number = ++transitionCount_;
  const RoutineHandle routine = StartRoutine(showing ? ShowRoutine(parameters) : HideRoutine(parameters));
  // A view may hide itself while it is being shown, before there is a handle to stop.
  if (number != transitionCount_) return routine.Stop();
  (showing ? showingGUI : hiddingGUI) = routine;
}

// The parameters are taken by value because the routine outlives the call that started it.
Routine GUIHandlerBase::ShowRoutine(GUIParams parameters) {
  guiObject->SetActive(true);
  Contain([&] { gui->Show(parameters); });
  // The view may have hidden itself in its Show, and then the showing is not announced.
  if (status != GUIStatus::Showing) co_return;
  onBeginShowing.Raise();
  for (GUIAnimation* animation : guiObject->GetAllInChildren<GUIAnimation>()) {
    if (animation->autoPlay) animation->PlayGUIAnimation();
  }
  if (!CanPlay(showAnim, showCurve)) co_return;
  co_await Transition(showAnim, showCurve, kShowClip);
  onEndShowing.Raise();
  // A listener of the end event may already have begun hiding, and that status must not be
  // overwritten.
  if (status == GUIStatus::Showing) status = GUIStatus::Showed;
}

Routine GUIHandlerBase::HideRoutine(GUIParams parameters) {
  onBeginHidding.Raise();
  if (!CanPlay(hideAnim, hideCurve)) co_return;
  co_await Transition(hideAnim, hideCurve, kHideClip);
  onEndHidding.Raise();
  // A listener may have shown the screen again, and then it must be neither switched off nor
  // destroyed.
  if (status != GUIStatus::Hiding) co_return;

  for (GUIAnimation* animation : guiObject->GetAllInChildren<GUIAnimation>()) animation->ForceEndAnim();
  // When the hiding began at the handler, the view's Hide has not run yet. Its call back into the
  // handler has no effect, as the status is already Hiding.
  if (gui && !gui->selfHide) Contain([&] { gui->Hide(parameters); });
  guiObject->SetActive(false);
  status = GUIStatus::Hidden;
  if (hideAction == GUIHideAction::Destroy) destroyingGUI = StartRoutine(DestroyRoutine());
}

// Ends without waiting when there is nothing to play, so the end event then follows at once. A
// clip is waited for by its length.
Routine GUIHandlerBase::Transition(GUIAnimShowHide kind, Curve curve, std::string clipName) {
  if (guiAnimType == GUIAnimationType::Scripting && kind != GUIAnimShowHide::Direct) {
    co_await ScriptedTransition(kind, curve);
  } else if (guiAnimType == GUIAnimationType::AnimationClip && gui->animController) {
    AnimationPlayer& player = *gui->animController;
    if (player.Play(clipName)) co_await Seconds(player.FindClip(clipName)->length);
  }
}

Routine GUIHandlerBase::ScriptedTransition(GUIAnimShowHide kind, Curve curve) {
  const auto displaceAll = [&](float amount) {
    const std::vector<SceneObject*> panels = Panels();
    // If panels were added or removed since creation, the poses no longer pair up with them, and
    // the transition ends early.
    if (panels.size() != restingPoses_.size()) return false;
    for (std::size_t i = 0; i < panels.size(); ++i) Displace(*panels[i], restingPoses_[i], kind, amount);
    return true;
  };
  const double start = Time::Now();
  for (float time = 0; time < curve.EndTime() - curve.StartTime();) {
    if (!displaceAll(curve.At(time))) co_return;
    // The time comes from the clock and not from a count of steps, so late steps do not lengthen
    // the transition.
    time = float(Time::Now() - start);
    co_await Seconds(GUIAnimation::kStepSeconds);
  }
  // The last sample may fall short of the curve's end, so the panels are put exactly at rest. This
  // holds after hiding too, so a later showing finds them in place.
  displaceAll(kind == GUIAnimShowHide::Zoom ? 1 : 0);
}

Routine GUIHandlerBase::DestroyRoutine() {
  co_await Seconds(kDestroyDelay);
  guiObject->Destroy();
  // Invalid makes the next Show build a new instance.
  status = GUIStatus::Invalid;
}

}  // namespace RUverevave::GUI

REGISTER_COMPONENT(RUverevave::GUI::GUIHandlerBase);
