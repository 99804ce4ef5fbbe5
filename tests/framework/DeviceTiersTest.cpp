/*
 * Checks how the game adapts to the device, by its score, its platform, or its screen and
 * processor. Each test puts its values into the fake device first and then lets frames pass,
 * because the components act over time and not when they are added.
 */
#include "framework/utils/CheckScreenAPI.h"
#include "framework/utils/DisableOnDevice.h"
#include "support/EngineTest.h"
#include "support/game/FixedScore.h"

namespace {

using DeviceTiers = EngineTest;

TEST_F(DeviceTiers, DecorationShownAgainStaysOnlyAboveTheMiddleTier) {
  // The two scores straddle the limit: exactly 170 still counts as the middle tier.
  for (const auto& [score, stays] : {std::pair{170.f, false}, {170.01f, true}}) {
    FixedScore::Install(score);
    SceneObject& decoration = NewObject().Add<LowDeviceWillDisableThis>().Object();
    Frames();
    EXPECT_FALSE(decoration.IsActive());
    decoration.SetActive(true);
    // The component checks again after being shown, so the outcome is read only after many frames.
    Frames(100);
    EXPECT_EQ(decoration.IsActive(), stays) << score;
  }
}

TEST_F(DeviceTiers, WhatAndroidDoesNotShowIsHiddenOnlyThereAndADecorationStartsHiddenEverywhere) {
  for (const auto& [platform, shown] : {std::pair{Platform::Android, false}, {Platform::IOS, true}}) {
    Device::Current().platform = platform;
    SceneObject& row = NewObject().Add<DisableOnAndroid>().Object();
    SceneObject& decoration = NewObject().Add<LowDeviceWillDisableThis>().Object();
    Frames(100);
    EXPECT_EQ(row.IsActive(), shown);
    EXPECT_FALSE(decoration.IsActive()) << "until something shows it";
  }
}

TEST_F(DeviceTiers, WideScreensAreCappedAndWeakProcessorsGetSd) {
  const struct {
    glm::ivec2 screen, capped;
    int megahertz;
    bool hd;
  } cases[] = {{{1080, 2340}, {720, 1560}, 1250, true},
               {{1080, 1921}, {720, 1280}, 1249, false},
               {{700, 1283}, {700, 1283}, 1250, true}};
  Device& device = Device::Current();
  device.processorCount = 4;
  for (const auto& test : cases) {
    device.screenSize = test.screen;
    device.processorMegahertz = test.megahertz;
    CheckScreenAPI::Instance()->SettingEffect();
    Frames();
    EXPECT_EQ(device.screenSize, test.capped);
    EXPECT_EQ(Option().HDGraphicOn(), test.hd);
  }
}

}  // namespace
