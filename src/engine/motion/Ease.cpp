/*
 * Turns a share of time into an eased share by way of GLM's easing functions.
 */
#include "engine/motion/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

float Evaluate(Ease ease, float time) {
  // Answering the ends here keeps them exact and keeps GLM within the range from 0 to 1 that it
  // expects. In between, the Back and Elastic eases may leave that range.
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  switch (ease) {
    // Leaves the switch for the last line, which returns the time unchanged.
    case Ease::Linear: break;
    case Ease::InSine: return glm::sineEaseIn(time);
    case Ease::OutSine: return glm::sineEaseOut(time);
    case Ease::InOutSine: return glm::sineEaseInOut(time);
    case Ease::InQuad: return glm::quadraticEaseIn(time);
    case Ease::OutQuad: return glm::quadraticEaseOut(time);
    case Ease::InOutQuad: return glm::quadraticEaseInOut(time);
    case Ease::InCubic: return glm::cubicEaseIn(time);
    case Ease::OutCubic: return glm::cubicEaseOut(time);
    case Ease::InOutCubic: return glm::cubicEaseInOut(time);
    case Ease::InBack: return glm::backEaseIn(time);
    case Ease::OutBack: return glm::backEaseOut(time);
    case Ease::OutElastic: return glm::elasticEaseOut(time);
    case Ease::OutBounce: return glm::bounceEaseOut(time);
  }
  return time;
}
