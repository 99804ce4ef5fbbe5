// How a tween spreads its way over its time.
#pragma once

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
  Default = OutQuad,
};

/// The share of the way at a share of the time; exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float time);
