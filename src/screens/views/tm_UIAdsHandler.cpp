/*
 * Requests a rewarded video with a static callback that adds the coins and saves them, so the
 * payment does not depend on this component.
 */
#include "screens/views/tm_UIAdsHandler.h"

#include "framework/startup/GSystem.h"
#include "services/ads/AdHelper.h"

void tm_UIAdsHandler::OnAdsButton() {
  // Without an ad helper the tap does nothing.
  if (AdHelper* ads = AdHelper::Instance()) ads->ShowRewardVideo(RewardType::Ruby, OnAdsSuccess);
}

void tm_UIAdsHandler::OnAdsSuccess() {
  GSystem::instance()->dinoUserData->AddCoin(kCoins);
  GSystem::instance()->SaveDinoUserData();
}

REGISTER_COMPONENT(tm_UIAdsHandler);
