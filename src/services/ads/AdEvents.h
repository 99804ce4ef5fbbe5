// The ad layer's analytics events that carry parameters or keep a count. An empty placement is left out.
#pragma once

#include <string>

#include "services/ads/AdTypes.h"

namespace AdEvents {

// The names that analytics know; empty for a value that is no member.
std::string ConvertTypeReward(RewardType reward);
std::string ConvertTypeClick(ClickShowAdsType trigger);

// These three count clicks over the life of the installation.
void EventFullAds_Click();
void EventVideoAds_Click(RewardType reward, const std::string& adsPlacement = "");
void EventVideoAds_InAds_Click(const std::string& adsPlacement);

void EventFullAds_Ready();
void EventFullAds_Show(ClickShowAdsType trigger);
void EventFullAds_Finish(ClickShowAdsType trigger);
void EventFullAds_Request_Fail(const std::string& error);
void EventVideoAds_Show(RewardType reward, ClickShowAdsType trigger);
void EventVideoAds_Finish(RewardType reward, ClickShowAdsType trigger);
void EventBannerAds_Show();
void EventBannerAds_Click();

}  // namespace AdEvents
