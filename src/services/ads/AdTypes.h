// What an ad is asked for with: its reward, its trigger, and a banner's size and place.
#pragma once

#include <string>

namespace Quendral::Utils {

enum class RewardType { Ruby, Energy, Continue, MultiplyRewards, Custom };
enum class ClickShowAdsType { IntertitialAds, RewardVideoAds, NoRewardCallIntertitial };
enum class AdsBannerPosition { TOP = 1, BOTTOM = 2 };

class AdsBannerSize {
 public:
  static const AdsBannerSize BANNER, LARGE, RECTANGLE, SMART;

  AdsBannerSize() = default;
  AdsBannerSize(int width, int height) : width_(width), height_(height), description_("CUSTOM") {}
  /// One of the network's named sizes; an unknown name has no width and no height.
  explicit AdsBannerSize(std::string description);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Description() const { return description_; }

 private:
  int width_ = 0, height_ = 0;
  std::string description_;
};

}  // namespace Quendral::Utils

using Quendral::Utils::AdsBannerPosition;
using Quendral::Utils::AdsBannerSize;
using Quendral::Utils::ClickShowAdsType;
using Quendral::Utils::RewardType;
