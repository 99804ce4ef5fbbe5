/*
 * Lights the first stars of a row, at once or in turn, and plays the coin effects that go with
 * them.
 */
#include "gameplay/level/StarGroup.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"
#include "screens/discovery/CoinExplore.h"

namespace {

constexpr float kStartScale = 0.4f, kStartAngle = 150;
constexpr float kStarGap = 0.2f, kTurnSeconds = 0.6f;

}  // namespace

void StarGroup::SetupStarActive(int starNum) {
  for (int i = 0; i < std::ssize(listStarActive); ++i) listStarActive[i]->SetActive(i < starNum);
}

Routine StarGroup::SetupStarActiveWithAnim(int starNum) {
  SetupStarActive(0);
  for (int i = 0; i < starNum && i < std::ssize(listStarActive); ++i) {
    const Ref<SceneObject> star = listStarActive[i];
    // Shrunk and turned while still hidden, so that the star appears already in its starting pose.
    star->SetLocalScale(kStartScale);
    star->SetLocalAngles({0, 0, kStartAngle});
    co_await Seconds(kStarGap);
    star->SetActive(true);
    // Not awaited: the third star appears after about 0.6 s, while the first, lit at 0.2 s, turns
    // until 0.8 s.
    Animate(*star)
        .ScaleTo(1, kTurnSeconds, Ease::OutCubic)
        .With()
        .RotateLocalTo(Vec3(0), kTurnSeconds, Ease::OutCubic);
  }
}

Routine StarGroup::PlayAnimCoinExplore(int starNum) {
  co_await NextFrame();
  // Needs an entry in coinExplore for each star played, since at() throws past the end.
  for (int i = 0; i < starNum && i < std::ssize(listStarActive); ++i) coinExplore.at(i)->PlayEffectCoin();
}

REGISTER_COMPONENT(StarGroup);
