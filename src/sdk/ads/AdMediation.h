// The ad mediation service: interstitials, rewarded videos and banners. Its reports come on the main thread.
// Any call may throw.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

enum class AdUnit { Interstitial, RewardedVideo, Banner };
enum class AdEdge { Top, Bottom };

struct AdError {
  int code = 0;
  std::string description;
};

struct AdPlacement {
  int rewardAmount = 0;
  std::string rewardName, name;
};

struct AdSize {
  int width = 0, height = 0;

  /// Of "BANNER", "LARGE", "RECTANGLE" or "SMART"; zero for any other name.
  static AdSize Named(std::string_view name);
};

class AdMediation {
 public:
  struct InterstitialReports {
    Event<> ready, shown, clicked, opened, closed;
    Event<const AdError&> loadFailed, showFailed;
  };
  struct VideoReports {
    Event<> opened, closed, started, ended;
    Event<bool> availabilityChanged;
    Event<const AdPlacement&> rewarded, clicked;
    Event<const AdError&> showFailed;
  };
  struct BannerReports {
    Event<> loaded, clicked, leftApplication, screenDismissed, screenPresented;
    Event<const AdError&> loadFailed;
  };

  static std::unique_ptr<AdMediation> MakeLocal();
  virtual ~AdMediation() = default;

  InterstitialReports interstitial;
  VideoReports video;
  BannerReports banner;

  virtual void EnableReports() {}
  virtual std::string AdvertiserId() const = 0;
  virtual void SetUserId(const std::string& /*id*/) {}
  virtual void CheckIntegration() {}
  virtual std::string Version() const = 0;
  virtual void Start(const std::string& appKey, AdUnit unit) = 0;
  virtual void SetPaused(bool /*paused*/) {}

  virtual bool HasInterstitial() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;

  virtual bool HasVideo() const = 0;
  virtual void ShowVideo() = 0;

  /// The banner shows as soon as it has loaded. The placement may be empty.
  virtual void LoadBanner(AdSize size, AdEdge edge, const std::string& placement) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};
