/*
 * Follows two profile events while enabled: one writes the balance at once, the other starts a
 * wait and then a count. During both, isAnimating lets OnFrame write virtualDiamondText to the
 * label. StopCounting ends routine and tween together, so that a new count or a disabling leaves
 * no old one running.
 */
#include "profile/economy/IAPButton.h"

#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "framework/startup/GSystem.h"
#include "framework/utils/Numbers.h"
#include "profile/economy/ShopItems.h"

using shop_items::Profile;

namespace {
constexpr float kWaitSeconds = 1, kCountSeconds = 0.8f;
}

IAPButton::IAPButton(Label& label) : diamond(label) {}

void IAPButton::OnEnable() {
  OnDiamondChange();
  Profile().onDiamondChange.Connect(*this, &IAPButton::OnDiamondChange);
  Profile().onDiamondChangeWithAnimation.Connect(*this, &IAPButton::OnDiamondChangeWithAnimation);
}

void IAPButton::OnDisable() {
  StopCounting();
  // The system or its user data may be gone by now, and the connections with them.
  const GSystem* system = GSystem::instance();
  if (!system || !system->userData) return;
  system->userData->onDiamondChange.Disconnect(*this);
  system->userData->onDiamondChangeWithAnimation.Disconnect(*this);
}

void IAPButton::OnFrame() {
  if (isAnimating) diamond->SetText(std::to_string(virtualDiamondText));
}

void IAPButton::OnDiamondChange() { diamond->SetText(std::to_string(Profile().curDiamond())); }

void IAPButton::OnDiamondChangeWithAnimation(int diamondBonus) {
  StopCounting();
  StartRoutine(PlayEffectPlusDiamond(kWaitSeconds, diamondBonus));
}

Routine IAPButton::PlayEffectPlusDiamond(float timeWait, int diamondBonus) {
  isAnimating = true;
  // The balance already holds the bonus: at 150 with a bonus of 50, the count starts from 100. The
  // subtraction is done in 64 bits so that it cannot overflow before the clamp.
  virtualDiamondText = ClampToInt(std::int64_t(Profile().curDiamond()) - diamondBonus);
  co_await Seconds(timeWait);

  // The balance is read after the wait, so the count ends on what it has become by then.
  const double from = virtualDiamondText, to = Profile().curDiamond();
  const auto count = [=, this](float share) { virtualDiamondText = int(std::lerp(from, to, double(share))); };
  Animate(*this).Step(kCountSeconds, Ease::OutCubic, count).OnComplete([this] {
    isAnimating = false;
    // The balance may have moved on during the count.
    OnDiamondChange();
  });
}

void IAPButton::StopCounting() {
  StopAllRoutines();
  StopTweens(*this);
  isAnimating = false;
}

REGISTER_COMPONENT(IAPButton);
