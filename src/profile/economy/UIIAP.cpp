/*
 * Gives free diamonds for watched videos. Show fills each row with the same amount and a price
 * text that says it is free; a row's buy button asks for a video, and its completion adds the
 * amount that the row was given.
 */
#include "profile/economy/UIIAP.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "framework/GUI.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/startup/GSystem.h"
#include "framework/utils/Numbers.h"
#include "services/ads/AdHelper.h"

namespace {
constexpr int kDiamondsPerVideo = 5;
}

// The amount is kept as well as shown, because OnCompleteVideoAds pays from the field.
void IAPItemView::SetIAPItem(int amount, const std::string& price) {
  diamondAmount = amount;
  diamondPrice = price;
  diamondText->SetText(std::to_string(amount));
  diamondPriceTxt->SetText(price);
}

// Does nothing when there is no ad helper.
void IAPItemView::OnBuyClick() {
  if (AdHelper* ads = AdHelper::Instance()) {
    ads->ShowRewardVideo(RewardType::Ruby, Bind(*this, &IAPItemView::OnCompleteVideoAds),
                         Bind(*this, &IAPItemView::onCompleteVideoFailed));
  }
}

void IAPItemView::OnCompleteVideoAds() {
  Log::Info("Ads reward success");
  UserData& profile = *GSystem::instance()->userData;
  // The sum stops at the limit of its type instead of wrapping to a negative balance.
  profile.SetCurDiamond(SaturatingAdd(profile.curDiamond(), diamondAmount));
  GSystem::instance()->SaveUserData();
}

void IAPItemView::onCompleteVideoFailed() { Log::Info("Ads reward failed"); }

bool UIIAP::Show(const GUIParams& parameters) {
  InitIAPUI();
  return GUIBase::Show(parameters);
}

void UIIAP::InitIAPUI() {
  for (const auto& row : listIAPItems)
    row->SetIAPItem(kDiamondsPerVideo, LocalizeManager::GetText("Free", "Free"));
}

void UIIAP::OnClose() { GUIManager::instance()->HideGUI(GUIName::GUI_UIIAPHandler); }

REGISTER_COMPONENT(IAPItemView);
REGISTER_COMPONENT(UIIAP);
REGISTER_COMPONENT(UIIAPHandler);
