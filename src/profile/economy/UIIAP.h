// The screen of free diamonds, and its row that pays for a video.
#pragma once

#include "framework/GUI.h"

class Label;

class IAPItemView : public Component {
 public:
  /// For each video.
  int diamondAmount = 0;
  std::string diamondPrice;
  Ref<Label> diamondText, diamondPriceTxt;

  void SetIAPItem(int amount, const std::string& price);
  void OnBuyClick();
  void OnCompleteVideoAds();
  void onCompleteVideoFailed();
};

class UIIAP : public GUIBase {
 public:
  std::vector<Ref<IAPItemView>> listIAPItems;

  bool Show(const GUIParams& parameters) override;
  void InitIAPUI();
  void OnClose();
  void OnBackKeyAndroid() override { OnClose(); }
};

using UIIAPHandler = HandlerOf<UIIAP>;
