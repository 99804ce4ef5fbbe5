/*
 * Drives one widget from a curve, whose value scales an offset from the recorded resting pose or
 * blends between two numbers. Playing records that pose and then steps either in the late frame or
 * in a routine, and both go through the same step function until the play count reaches zero. The
 * finish puts the pose back or takes the reached one as the new resting pose, so the pose must be
 * recorded before anything is applied.
 */
#include "framework/gui/GUIAnimation.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

using enum GUIAnimType;

namespace {

// Both tests rest on the order of the enum: a type inserted between the bounds would count as a
// move or a turn.
bool Moves(GUIAnimType type) { return type >= MoveHorizontal && type <= MoveToLocalPos; }
bool Turns(GUIAnimType type) { return type >= RotateX && type <= RotateZ; }

template <class T>
bool Take(const GUIParams::Value& value, T& setting) {
  // The held type must match exactly, so an int given for a float setting is not taken and nothing
  // plays.
  const T* held = std::any_cast<T>(&value.held);
  if (held) setting = *held;
  return held != nullptr;
}

}  // namespace

void GUIAnimation::PlayGUIAnimation(const GUIParams& parameters) {
  std::size_t index = 0;
  for (bool* flag : {&isReverseAnim, &isResetPos, &isPlayRoutine}) {
    if (const bool* given = parameters.Find<bool>(index++)) *flag = *given;
  }
  // Starting over in mid-motion would record a displaced pose as the resting one.
  if (isResetPos && (updateAnim || animRoutine.IsRunning())) Finish();
  animRoutine.Stop();
  updateAnim = false;
  InitPos();
  if (animType == None || animCurve.keys.size() < 2) return;

  curveTime_ = animCurve.EndTime() - (isPlayRoutine ? animCurve.StartTime() : 0);
  cycleStart_ = Time::Now();
  runTime_ = 0;
  updateAnim = !isPlayRoutine;
  AnimationBeginEvent.Raise();
  // Taken after the pose is recorded and before the first step, because MoveToLocalPos measures
  // from where the widget now stands.
  offset_ = Offset();
  playCount = playType == GUIAnimPlayType::Several ? loopCount : 1;
  if (isPlayRoutine) {
    animRoutine = StartRoutine(Play());
  } else {
    // The first step is applied at once, so the widget does not show its resting pose for another
    // frame.
    OnLateFrame();
  }
}

void GUIAnimation::PlayGUIAnimation(GUIAnimType type, const GUIParams::Value& value,
                                    const GUIParams& parameters) {
  animType = type;
  bool taken = false;
  if (type == MoveHorizontal || type == MoveVertical) taken = Take(value, moveDistance);
  if (type == MoveToWorldPos || type == MoveToLocalPos) taken = Take(value, moveTo);
  if (Turns(type)) taken = Take(value, rotAngle);
  if (type == Zoom) taken = Take(value, zoomScale);
  if (type == Blink) taken = Take(value, showingPercent);
  if (type == ScrollInt || type == ScrollFloat) taken = Take(value, textBox);
  if (taken) PlayGUIAnimation(parameters);
}

void GUIAnimation::ForceEndAnim() {
  if (!updateAnim && !animRoutine.IsRunning()) return;
  // Both modes are switched off before the event, so a listener that calls this again finds
  // nothing running.
  animRoutine.Stop();
  updateAnim = false;
  AnimationEndEvent.Raise();
  playCount = 0;
  ApplyEndValue();
  Finish();
}

void GUIAnimation::OnLateFrame() {
  if (!updateAnim) return;
  if (playCount > 0) {
    Step();
  } else {
    // This comes a frame after the last cycle ended, so the end value is visible before the pose
    // is put back.
    Finish();
    updateAnim = false;
  }
}

Routine GUIAnimation::Play() {
  while (playCount > 0) {
    // An endless cycle of no length would never give the frame back.
    if (Step() || curveTime_ <= 0) co_await Seconds(kStepSeconds);
  }
  Finish();
}

bool GUIAnimation::Step() {
  if (runTime_ < curveTime_) {
    // In reverse the curve is read from its end: with a length of 2 and 0.5 seconds gone, it is
    // read at 1.5.
    Apply(animCurve.At(isReverseAnim ? curveTime_ - runTime_ : runTime_));
    runTime_ = float(Time::Now() - cycleStart_);
    return true;
  }
  ApplyEndValue();
  // An endless loop leaves the count at 1, so it never runs out.
  if (playType != GUIAnimPlayType::Loop) --playCount;
  runTime_ = 0;
  cycleStart_ = Time::Now();
  AnimationEndEvent.Raise();
  if (playCount > 0) AnimationBeginEvent.Raise();
  return false;
}

Vec3 GUIAnimation::Offset() const {
  switch (animType) {
    case MoveHorizontal: return {moveDistance, 0, 0};
    case MoveVertical: return {0, moveDistance, 0};
    case MoveToWorldPos: return Object().ToLocal(moveTo);
    case MoveToLocalPos: return moveTo - Object().LocalPosition();
    case RotateX: return {rotAngle, 0, 0};
    case RotateY: return {0, rotAngle, 0};
    case RotateZ: return {0, 0, rotAngle};
    default: return Vec3(0);
  }
}

void GUIAnimation::Apply(float value) {
  if (Moves(animType)) {
    Object().SetLocalPosition(rest_.oPosition + offset_ * value);
  } else if (Turns(animType)) {
    Object().SetLocalAngles(rest_.oEulerAngles + offset_ * value);
  } else if (animType == Zoom) {
    // At a curve value of 0 the widget already has zoomScale times its resting scale, and at 1
    // twice that.
    Object().SetLocalScale(rest_.oScale * zoomScale * (1 + value));
  } else if (animType == Blink) {
    // Despite its name, showingPercent is a fraction: 0.3 with a cycle of 1 second shows the
    // widget for the first 0.3 seconds, or hides it then in reverse.
    const bool shown = (runTime_ < curveTime_ * showingPercent) != isReverseAnim;
    Object().SetLocalScale(shown ? rest_.oScale : Vec3(0));
  } else if (animType == ScrollInt) {
    textBox->SetText(std::to_string(std::llrint(Lerp<double>(fromInt, toInt, value))));
  } else if (animType == ScrollFloat) {
    textBox->SetText(ToText(Lerp(fromFloat, toFloat, value)));
  }
}

void GUIAnimation::ApplyEndValue() {
  Apply(animCurve.At(isReverseAnim ? 0 : curveTime_));
  // A forced end can come at any point of the cycle, so the final visibility is set outright and
  // not by the run time.
  if (animType == Blink) Object().SetLocalScale(isReverseAnim ? Vec3(0) : rest_.oScale);
  WriteEndText();
}

void GUIAnimation::WriteEndText() {
  // A curve need not end at exactly 1: with one ending at 0.98, a count from 0 to 100 would stop
  // at 98.
  if (animType == ScrollInt) textBox->SetText(std::to_string(isReverseAnim ? fromInt : toInt));
  if (animType == ScrollFloat) textBox->SetText(ToText(isReverseAnim ? fromFloat : toFloat));
}

void GUIAnimation::Finish() {
  WriteEndText();
  // Without a reset the next play starts from here, so two moves by 100 on a curve ending at 1 add
  // up to 200. A blink is left out, as it may have ended at scale zero.
  if (!isResetPos && animType != Blink) return InitPos();
  if (Moves(animType)) Object().SetLocalPosition(rest_.oPosition);
  if (Turns(animType)) Object().SetLocalAngles(rest_.oEulerAngles);
  if (animType == Zoom || animType == Blink) Object().SetLocalScale(rest_.oScale);
}

REGISTER_COMPONENT(GUIAnimation);
