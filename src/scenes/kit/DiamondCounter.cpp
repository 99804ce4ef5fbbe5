/*
 * Puts an IAPButton on the label of a diamond Counter, handing it that label.
 */
#include "scenes/kit/DiamondCounter.h"

#include "profile/economy/IAPButton.h"

namespace kit {

Label& DiamondCounter(SceneObject& parent, Vec2 size) {
  Label& amount = Counter(parent, "diamond", size);
  amount.Object().Add<IAPButton>(amount);
  return amount;
}

}  // namespace kit
