// An ad service that shows nothing and reports only what the test tells it to.
// Install it before the game starts its services:  auto& ads = ScriptedAds::Install();
#pragma once

#include <stdexcept>
#include <vector>

#include "sdk/Sdk.h"
#include "sdk/ads/AdMediation.h"

class ScriptedAds final : public AdMediation {
 public:
  static ScriptedAds& Install() { return Sdk::Install<AdMediation, ScriptedAds>(); }

  bool hasVideo = true, hasInterstitial = true;
  bool failsToStart = false, showThrows = false;

  // What the game has asked.
  std::vector<AdUnit> started;
  mutable int videoQuestions = 0;
  int videosAsked = 0, interstitialsAsked = 0, interstitialLoads = 0, bannersRemoved = 0;
  std::vector<AdEdge> banners;

  // The ways in which a video that was asked for can go.
  void WatchVideo() const {
    video.opened.Raise();
    video.started.Raise();
    video.ended.Raise();
    video.rewarded.Raise({});
    video.closed.Raise();
  }
  void CloseVideoEarly() const {
    video.opened.Raise();
    video.closed.Raise();
  }
  void FailVideo(int code = 1) const { video.showFailed.Raise({code, "scripted"}); }

  std::string AdvertiserId() const override { return "advertiser"; }
  std::string Version() const override { return "scripted"; }
  void Start(const std::string& appKey, AdUnit unit) override {
    if (failsToStart) throw std::runtime_error("Refused the key " + appKey);
    started.push_back(unit);
  }
  bool HasInterstitial() const override { return hasInterstitial; }
  void LoadInterstitial() override { ++interstitialLoads; }
  void ShowInterstitial() override { Show(interstitialsAsked); }
  bool HasVideo() const override {
    ++videoQuestions;
    return hasVideo;
  }
  void ShowVideo() override { Show(videosAsked); }
  void LoadBanner(AdSize, AdEdge edge, const std::string&) override { banners.push_back(edge); }
  void HideBanner() override { ++bannersRemoved; }
  void DestroyBanner() override { ++bannersRemoved; }

 private:
  void Show(int& count) const {
    if (showThrows) throw std::runtime_error("Cannot show");
    ++count;
  }
};
