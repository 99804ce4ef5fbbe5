#include "framework/utils/myutils/MyUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace {

/// How much of a span of real time has passed, from 0 to 1.
float ShareSince(double start, float duration) {
  return duration > 0 ? Clamp01(float(Time::RealNow() - start) / duration) : 1;
}

Routine ScaleOverTime(Ref<SceneObject> target, float duration, float from, float to) {
  const double start = Time::RealNow();
  while (target && Time::RealNow() - start <= duration) {
    target->SetLocalScale(Lerp(from, to, ShareSince(start, duration)));
    co_await EndOfFrame();
  }
}

Routine ScaleThereAndBack(Ref<SceneObject> target, float duration, float from, float to, bool pingpong) {
  co_await ScaleOverTime(target, duration, from, to);
  if (target) target->SetLocalScale(to);
  if (pingpong) co_await ScaleOverTime(target, duration, to, from);
}

Routine SlowDown(float timescale, float hold, float recovery) {
  Time::SetScale(timescale);
  co_await Seconds(hold * timescale);
  const double start = Time::RealNow();
  for (float share = 0; share < 1;) {
    share = ShareSince(start, recovery);
    Time::SetScale(Lerp(timescale, 1.f, share));
    co_await EndOfFrame();
  }
}

// The routines run on the instance; without one they cannot run at all.
void StartOnInstance(Routine routine) {
  if (MyUtils::Instance) {
    MyUtils::Instance->StartRoutine(std::move(routine));
  } else {
    Log::Error("There is no MyUtils in the scene to run the routine on");
  }
}

}  // namespace

void MyUtils::OnCreate() {
  if (Instance) {
    Object().Destroy();
  } else {
    Instance = this;
  }
}

Routine MyUtils::TweenValueForTextUI(Ref<Label> text, int from, int to, float duration) {
  const double start = Time::RealNow();
  for (int value = from; text && value != to;) {
    value = int(value + (double(to) - value) * ShareSince(start, duration));
    text->SetText(convertNumberToStringWithCommas(value));
    co_await EndOfFrame();
  }
}

void MyUtils::TweenScale(SceneObject& target, float duration, float from, float to, bool pingpong) {
  StartOnInstance(ScaleThereAndBack(target, duration, from, to, pingpong));
}

void MyUtils::SlowMotion(float timescale, float duration) {
  StartOnInstance(SlowDown(timescale, duration, 0));
}

void MyUtils::SmoothSlowMotion(float /*unused*/, float timescale, float hold, float recovery) {
  StartOnInstance(SlowDown(timescale, hold, recovery));
}

REGISTER_COMPONENT(MyUtils);
