/*
 * Keeps the stage's lights in seven groups and turns cues or times into flashes and fades on them.
 * For a script, VisualizeLedWithManual plays and removes the cues at curTime, then moves curTime
 * to the next one. For the automatic show, AutoVisualizeLed compares the player's time with
 * several lists, each followed by its own index. Light changes from both end in the three group
 * methods, which drop lights that have gone before they call LedLight. ResetForEndlessLoop rewinds
 * whichever show is in use.
 */
#include "themes/lights/ThemeVisualController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "gameplay/play/GamePlayConstant.h"
#include "themes/colors/ThemeColorChangeConrtrol.h"

namespace {

using Group = ThemeVisualController::Group;

constexpr float kQuickFadeSeconds = 0.2f, kSlowestWalkFadeSeconds = 1.5f, kFogDimSeconds = 2;

/// The group without the lights of stages that have gone.
Group& Living(Group& group) {
  // Erases from the group itself, so a light that has gone is met only once.
  std::erase_if(group, [](const Ref<LedLight>& light) { return !light; });
  return group;
}

bool IsSameTime(float a, float b) {
  // The tolerance grows with the time: at 100 seconds, cues up to 0.0001 seconds apart count as
  // simultaneous.
  constexpr float kRelativeTolerance = 1e-6f;
  return std::abs(a - b) <= kRelativeTolerance * std::max(std::abs(a), std::abs(b));
}

/// Moves on by one when `now` has passed the list's next time.
bool TakeDue(const std::vector<float>& times, int& next, float now) {
  // Looks only at the next time, so the list has to be in ascending order, and takes one entry a
  // call. With times 1.0 and 1.2 and now at 1.5, the first call takes 1.0, the second 1.2, and the
  // third returns false. A time equal to now is not yet due.
  if (next < 0 || next >= std::ssize(times) || !(now > times[next])) return false;
  ++next;
  return true;
}

// Guards the switching of all groups and SwitchColor. Single cues are played without asking it.
bool StageFollowsCues() {
  const ThemeIndex theme = GamePlayConstant::Instance()->themeActive;
  return theme != ThemeIndex::first && theme != ThemeIndex::sword;
}

}  // namespace

std::array<Group*, 7> ThemeVisualController::Groups() {
  return {&topLeftLedLights, &topRightLedLights, &bottomLeftLights, &bottomRightLights,
          &insideWalk,       &outsideWalk,       &fogColors};
}

void ThemeVisualController::AddLights(LedLightType lightType, LedLight& light) {
  // CameraShake has no group and is turned away here. For the rest, the distance from TopLeft is
  // the index: BottomLeft is 3 - 1 = 2, which is bottomLeftLights.
  if (lightType < LedLightType::TopLeft || lightType > LedLightType::FogColor) return;
  Living(*Groups()[int(lightType) - int(LedLightType::TopLeft)]).emplace_back(light);
}

// Does not look at the player's time: it plays whatever stands at curTime, so the caller decides
// when that moment has come.
void ThemeVisualController::VisualizeLedWithManual() {
  if (visualDatas.empty()) return;
  currentVisualDatas.clear();
  std::ranges::copy_if(visualDatas, std::back_inserter(currentVisualDatas),
                       [this](const VisualData& cue) { return IsSameTime(cue.timeAppear, curTime); });
  for (const VisualData& cue : currentVisualDatas) PlayCue(cue);

  // Erases as many cues from the front as were played. These are the same cues only because the
  // list ascends and curTime is the time of its first cue. With cues at 1, 1 and 3 and curTime at
  // 1, two are played and erased, and curTime becomes 3.
  visualDatas.erase(visualDatas.begin(), visualDatas.begin() + std::ssize(currentVisualDatas));
  if (!visualDatas.empty()) curTime = visualDatas.front().timeAppear;
}

void ThemeVisualController::PlayCue(const VisualData& cue) {
  if (!_isEndlessLoop) {
    HandleLeftBeamTop(cue.leftBeamTop, cue.duration);
    HandleRightBeamTop(cue.rightBeamTop, cue.duration);
    HandleLeftBeamBottom(cue.leftBeamBottom, cue.duration);
    HandleRightBeamBottom(cue.rightBeamBottom, cue.duration);
  }
  HandleInsideWalkLed(cue.insideWalkLed, cue.duration);
  HandleOutSideWalkLed(cue.outsideWalkLed, cue.duration);
  HandleFogColor(cue.fogColor, cue.duration);
  HandleChangeSceneColor(cue.changeSceneColor);
}

void ThemeVisualController::AutoVisualizeLed() {
  const float now = GamePlayConstant::Instance()->GLOBAL_PLAYER_TIME;
  if (TakeDue(autoInsideWalkLights, autoInsideWalk, now)) {
    // The draw gives 0, 1 or 2, so two times in three the lights fade in and one time in three
    // they flash.
    HandleInsideWalkLed(Random::Int(0, 3) != 0 ? VisualValue::fadeIn : VisualValue::instant,
                        kQuickFadeSeconds);
  }
  if (TakeDue(autoOutsideWalkLights, autoOutsideWalk, now)) {
    FadeInLightChange(outsideWalk, Random::Float(kQuickFadeSeconds, kSlowestWalkFadeSeconds));
  }
  // The fog list is used twice, with an index for each use. Looking two seconds ahead starts the
  // dimming early: for an entry at 10, the fog begins to fade out just after 8, is dark around 10,
  // and then brightens quickly.
  if (TakeDue(autoFogLeds, autoFogFadeOut, now + kFogDimSeconds))
    FadeOutLightChange(fogColors, kFogDimSeconds);
  if (TakeDue(autoFogLeds, autoFogFadeIn, now)) FadeInLightChange(fogColors, kQuickFadeSeconds);
  TakeDue(autoBlinkingLed, _curAutoTime, now);
  if (TakeDue(autoChangeColor, autoChangeColorIndex, now)) SwitchColor();
}

void ThemeVisualController::RewindAutoShow() {
  autoFogFadeIn = autoFogFadeOut = autoInsideWalk = autoOutsideWalk = autoChangeColorIndex = 0;
}

void ThemeVisualController::ResetForEndlessLoop() {
  if (_isAuto) {
    RewindAutoShow();
  } else {
    // Copied, not moved: playing erases cues from visualDatas, and the next loop needs the whole
    // script again.
    visualDatas = cachedManualVisual;
    if (!visualDatas.empty()) curTime = visualDatas.front().timeAppear;
  }
  SwitchColor();
  _isEndlessLoop = true;
}

void ThemeVisualController::SortAllLists() {
  for (auto* times : {&autoInsideWalkLights, &autoOutsideWalkLights, &autoFogLeds}) std::ranges::sort(*times);
}

void ThemeVisualController::TurnOffAllAlpha() {
  if (!StageFollowsCues()) return;
  for (Group* group : Groups()) {
    // On its first call for a light this also records the authored alpha, which later flashes and
    // fades work from.
    for (const auto& light : Living(*group)) light->SetAllToZeroAlpha();
  }
}

void ThemeVisualController::TurnOnAllAlpha() {
  if (!StageFollowsCues()) return;
  SwitchColor();
  for (Group* group : Groups()) {
    for (const auto& light : Living(*group)) light->SetAllToFullAlpha();
  }
}

void ThemeVisualController::SwitchColor() {
  if (StageFollowsCues()) HandleChangeSceneColor(VisualValue::instant);
}

void ThemeVisualController::HandleChangeSceneColor(VisualValue value) {
  if (value == VisualValue::instant && colorControllerTheme) colorControllerTheme->SwitchThemeColor();
}

void ThemeVisualController::Option1() {
  // Since a pick never repeats the one before, calls in a row alternate between top and bottom.
  const bool bottom = RandomWithoutSamePreviousValue(2) == 1;
  InstantLightChange(bottom ? bottomLeftLights : topLeftLedLights);
  InstantLightChange(bottom ? bottomRightLights : topRightLedLights);
}

void ThemeVisualController::Option2() {
  constexpr int kBeamGroups = 4;
  // Relies on the four beam groups coming first in Groups.
  InstantLightChange(*Groups()[RandomWithoutSamePreviousValue(kBeamGroups)]);
}

int ThemeVisualController::RandomWithoutSamePreviousValue(int maxExclusive) {
  // With a single choice that equals the previous pick, the loop below would never end. The
  // previous pick is shared by all callers: after a 3 from Option2, Option1 may get either 0 or 1.
  if (maxExclusive < 2) return 0;
  int pick = Random::Int(0, maxExclusive);
  while (pick == _previousRand) pick = Random::Int(0, maxExclusive);
  _previousRand = pick;
  return pick;
}

void ThemeVisualController::HandleSwitchVisualValue(VisualValue value, Group& group, float duration) {
  // A flash has its own fixed length and ignores the duration; `empty` leaves the group as it is.
  switch (value) {
    case VisualValue::instant: return InstantLightChange(group);
    case VisualValue::fadeIn: return FadeInLightChange(group, duration);
    case VisualValue::fadeOut: return FadeOutLightChange(group, duration);
    case VisualValue::empty: return;
  }
}

void ThemeVisualController::InstantLightChange(Group& group) {
  for (const auto& light : Living(group)) light->SetLightInstant();
}

void ThemeVisualController::FadeInLightChange(Group& group, float duration) {
  for (const auto& light : Living(group)) light->SetFadeInLight(duration);
}

void ThemeVisualController::FadeOutLightChange(Group& group, float duration) {
  for (const auto& light : Living(group)) light->SetFadeOutLight(duration);
}

// This handler and the six like it below only tie one field of a cue to its group.
void ThemeVisualController::HandleLeftBeamTop(VisualValue value, float duration) {
  HandleSwitchVisualValue(value, topLeftLedLights, duration);
}

void ThemeVisualController::HandleRightBeamTop(VisualValue value, float duration) {
  HandleSwitchVisualValue(value, topRightLedLights, duration);
}

void ThemeVisualController::HandleLeftBeamBottom(VisualValue value, float duration) {
  HandleSwitchVisualValue(value, bottomLeftLights, duration);
}

void ThemeVisualController::HandleRightBeamBottom(VisualValue value, float duration) {
  HandleSwitchVisualValue(value, bottomRightLights, duration);
}

void ThemeVisualController::HandleInsideWalkLed(VisualValue value, float duration) {
  HandleSwitchVisualValue(value, insideWalk, duration);
}

void ThemeVisualController::HandleOutSideWalkLed(VisualValue value, float duration) {
  HandleSwitchVisualValue(value, outsideWalk, duration);
}

void ThemeVisualController::HandleFogColor(VisualValue value, float duration) {
  HandleSwitchVisualValue(value, fogColors, duration);
}

REGISTER_COMPONENT(ThemeVisualController);
