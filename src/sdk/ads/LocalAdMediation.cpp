/*
 * Plays the part of an ad network: load and show requests are put off by a zero delay and then
 * answered through the report events, while the drawing goes to the scene's current presenter. A
 * unit is served only after Start has named it and while a presenter exists. An interstitial must
 * be loaded again before each showing, whereas a video needs no loading.
 */
#include <set>

#include "engine/device/Host.h"
#include "engine/motion/Tween.h"
#include "sdk/ads/AdPresenter.h"

namespace {

const AdError kNoFill{1, "There is no ad to show"};
const AdError kBusy{2, "Another ad is on the screen"};
const AdPlacement kPlacement{1, "Reward", "Default"};

/// Shows placeholders. Like a real network, it never answers from within a call.
class LocalAdMediation final : public AdMediation, public Tracked {
 public:
  std::string AdvertiserId() const override { return Host::AdvertisingIdentifier(); }
  std::string Version() const override { return "local"; }

  void Start(const std::string& /*appKey*/, AdUnit unit) override {
    started_.insert(unit);
    // Availability is worked out when the delayed call runs, so a presenter that appears in
    // between still counts.
    if (unit == AdUnit::RewardedVideo) Soon([this] { video.availabilityChanged.Raise(HasVideo()); });
  }

  bool HasInterstitial() const override { return interstitialLoaded_; }

  void LoadInterstitial() override {
    Soon([this] {
      // The flag is set before the report, so a listener that asks HasInterstitial gets the new
      // answer.
      interstitialLoaded_ = Serves(AdUnit::Interstitial);
      interstitialLoaded_ ? interstitial.ready.Raise() : interstitial.loadFailed.Raise(kNoFill);
    });
  }

  void ShowInterstitial() override {
    Soon([this] {
      // The exchange uses up the loaded ad even if it then fails to get on the screen: after
      // kBusy, another show without a load reports kNoFill.
      if (!std::exchange(interstitialLoaded_, false)) return interstitial.showFailed.Raise(kNoFill);
      if (!Present({.onClosed = Bind(*this, [this](bool) { interstitial.closed.Raise(); })})) {
        return interstitial.showFailed.Raise(kBusy);
      }
      interstitial.opened.Raise();
      interstitial.shown.Raise();
    });
  }

  bool HasVideo() const override { return Serves(AdUnit::RewardedVideo); }

  void ShowVideo() override {
    Soon([this] {
      // Checked when the delayed call runs, not when ShowVideo was called. A presenter is
      // therefore known to exist below, and a refusal there means that another ad is up.
      if (!HasVideo()) return video.showFailed.Raise(kNoFill);
      if (!Present({.rewarded = true, .onClosed = Bind(*this, &LocalAdMediation::EndVideo)})) {
        return video.showFailed.Raise(kBusy);
      }
      video.opened.Raise();
      video.started.Raise();
    });
  }

  void LoadBanner(AdSize /*size*/, AdEdge edge, const std::string& /*placement*/) override {
    Soon([this, edge] {
      if (!Serves(AdUnit::Banner)) return banner.loadFailed.Raise(kNoFill);
      // Serves has just found a presenter, so Current() is not null here.
      AdPresenter::Current()->ShowBanner(edge, Bind(*this, [this] { banner.clicked.Raise(); }));
      banner.loaded.Raise();
    });
  }

  void HideBanner() override {
    if (AdPresenter* presenter = AdPresenter::Current()) presenter->HideBanner();
  }
  void DestroyBanner() override { HideBanner(); }

 private:
  bool Serves(AdUnit unit) const { return started_.contains(unit) && AdPresenter::Current(); }
  void Soon(std::function<void()> report) const { DelayedCall(*this, 0, std::move(report)); }

  // False both when the scene has no presenter and when the presenter refuses the ad.
  static bool Present(AdPresenter::FullScreenAd ad) {
    AdPresenter* presenter = AdPresenter::Current();
    return presenter && presenter->Present(std::move(ad));
  }

  // The reward waits for the close, so that what it starts (a song, a revive) never runs behind the video.
  void EndVideo(bool ranOut) const {
    // After a full countdown the order is ended, rewarded, closed. A video closed early raises
    // closed alone, so listeners can rely on closed to come last in both cases.
    if (ranOut) {
      video.ended.Raise();
      video.rewarded.Raise(kPlacement);
    }
    video.closed.Raise();
  }

  std::set<AdUnit> started_;
  bool interstitialLoaded_ = false;
};

}  // namespace

std::unique_ptr<AdMediation> AdMediation::MakeLocal() { return std::make_unique<LocalAdMediation>(); }

// Names must match exactly, capitals included: "LARGE" gives 320 by 90, but "large" gives 0 by 0.
AdSize AdSize::Named(std::string_view name) {
  if (name == "BANNER" || name == "SMART") return {320, 50};
  if (name == "LARGE") return {320, 90};
  if (name == "RECTANGLE") return {300, 250};
  return {};
}
