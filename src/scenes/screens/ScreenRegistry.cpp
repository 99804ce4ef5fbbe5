/*
 * Turns a screen's template and look into a ready handler and files it in the manager's list. The
 * stored builder wraps the template's own: it prepares the root with a canvas, a widget group and
 * an animation player, and the fade clips made here later act on that group.
 */
#include "scenes/screens/ScreenRegistry.h"

#include "engine/motion/AnimationPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetGroup.h"
#include "scenes/kit/Frames.h"

namespace {

constexpr float kShowSeconds = 0.16f, kHideSeconds = 0.1f;

/// A screen on its way out takes no touches, so that no button acts twice.
AnimationClip FadeClip(Curve alpha, Curve cardScale, bool takesTouches) {
  AnimationClip clip;
  clip.Drive(kit::kPoppingName, AnimationClip::Channel::Scale, std::move(cardScale));
  clip.tracks.emplace_back([alpha = std::move(alpha), takesTouches](SceneObject& root, float time) {
    auto& group = *root.Get<WidgetGroup>();
    group.alpha = alpha.At(time);
    group.blocksTouches = takesTouches;
  });
  return clip;
}

AnimationClip ShowClip(ScreenMotion motion) {
  // A curve with one key stays at 1, so this motion shows the screen at full strength from its
  // first frame.
  if (motion == ScreenMotion::FadeOutOnly) return FadeClip({{0, 1}}, {{0, 1}}, true);
  return FadeClip({{0, 0}, {kShowSeconds, 1, Ease::OutCubic}}, {{0, 0.8f}, {kShowSeconds, 1, Ease::OutBack}},
                  true);
}

AnimationClip HideClip() {
  return FadeClip({{0, 1}, {kHideSeconds, 0}}, {{0, 1}, {kHideSeconds, 0.9f}}, false);
}

}  // namespace

void ScreenRegistry::SetUp(GUIHandlerBase& handler, int number, const Template& screen,
                           const ScreenLook& look) {
  handler.guiName = screen.name;
  handler.processBackKey = look.takesBackKey;
  handler.hideAction = look.hideAction;
  handler.guiTemplateObj.name = screen.name;
  // Captures the builder and the order by value, because it can run long after the caller's
  // template and look are gone.
  handler.guiTemplateObj.build = [build = screen.build, order = look.order](SceneObject& root) {
    root.Add<Canvas>(order);
    root.Add<WidgetGroup>();
    auto& player = root.Add<AnimationPlayer>();
    build(root);
    // The view exists only once the builder has run, so the player is handed over last.
    if (GUIBase* view = root.GetInChildren<GUIBase>()) view->animController = player;
  };
  if (look.motion != ScreenMotion::None) {
    handler.guiAnimType = GUIAnimationType::AnimationClip;
    handler.showAnimClip = ShowClip(look.motion);
    handler.hideAnimClip = HideClip();
  }
  auto& handlers = manager_.listHandler;
  // Never shrinks the list, so a handler appended without a number survives later calls. The
  // numbered slots exist from the first call on, and appended handlers come after them.
  handlers.resize(std::max<std::size_t>(handlers.size(), GUIName::kCount));
  (number == kNoNumber ? handlers.emplace_back() : handlers.at(number)) = handler;
}
