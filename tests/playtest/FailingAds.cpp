// The local ad service, behind one that now and then has no ad, fails, throws, keeps silent or is late.

#include "engine/motion/Tween.h"
#include "playtest/Dice.h"
#include "playtest/FailingServices.h"
#include "sdk/Sdk.h"
#include "sdk/ads/AdMediation.h"

namespace {

// Passes the game's calls to the local mediation and the local one's reports back to the game.
// Loading and showing go through Attempt, which may fail, delay or drop the call; starting, hiding
// and destroying go straight through. The constructor links the reports before any call can be
// made, so the game listens to this object's events alone and can't tell a made-up failure from a
// forwarded one.
class FailingAds final : public AdMediation, public Tracked {
 public:
  FailingAds() {
    using Full = InterstitialReports;
    using Video = VideoReports;
    Forward(&AdMediation::interstitial, &Full::ready, &Full::shown, &Full::opened, &Full::closed,
            &Full::loadFailed, &Full::showFailed);
    Forward(&AdMediation::video, &Video::opened, &Video::closed, &Video::started, &Video::ended,
            &Video::availabilityChanged, &Video::rewarded, &Video::showFailed);
    Forward(&AdMediation::banner, &BannerReports::loaded, &BannerReports::clicked,
            &BannerReports::loadFailed);
  }

  std::string AdvertiserId() const override { return local_->AdvertiserId(); }
  std::string Version() const override { return local_->Version(); }
  void Start(const std::string& appKey, AdUnit unit) override { local_->Start(appKey, unit); }

  bool HasInterstitial() const override { return local_->HasInterstitial(); }
  void LoadInterstitial() override {
    Attempt(interstitial.loadFailed, [this] { local_->LoadInterstitial(); });
  }
  void ShowInterstitial() override {
    Attempt(interstitial.showFailed, [this] { local_->ShowInterstitial(); });
  }

  bool HasVideo() const override {
    // About one question in eight draws the flag anew, and a third of those draws say no. In
    // between the flag holds, so a lack of videos lasts over several questions.
    if (dice_.OneIn(8)) hasVideo_ = !dice_.OneIn(3);
    return hasVideo_ && local_->HasVideo();
  }
  void ShowVideo() override {
    Attempt(video.showFailed, [this] { local_->ShowVideo(); });
  }

  void LoadBanner(AdSize size, AdEdge edge, const std::string& placement) override {
    // The arguments are captured by value because Attempt may make the call later, when the
    // placement the caller passed by reference could be gone.
    Attempt(banner.loadFailed, [=, this] { local_->LoadBanner(size, edge, placement); });
  }
  void HideBanner() override { local_->HideBanner(); }
  void DestroyBanner() override { local_->DestroyBanner(); }

 private:
  // Pairs each listed event of the local group with the same member of this object's group, using
  // one member pointer for both sides.
  template <class Reports, class... Report>
  void Forward(Reports AdMediation::*group, Report Reports::*... reports) {
    (Forward((*local_).*group.*reports, this->*group.*reports), ...);
  }
  template <class... Args>
  void Forward(Event<Args...>& from, Event<Args...>& to) {
    // The connection is tied to this object, which also owns the target event held by reference.
    from.Connect(*this, [&to](Args... args) { to.Raise(args...); });
  }

  void Attempt(Event<const AdError&>& failed, const std::function<void()>& call) {
    constexpr int kLongestDelay = 6;
    // Of the twelve equally likely draws, five bring trouble and seven, 5 to 11, make the call as
    // asked.
    switch (dice_.Below(12)) {
      case 0: throw std::runtime_error("The ad service broke down");
      // Neither the call nor a report happens, so the game is left waiting without an answer.
      case 1: return;
      case 2: return failed.Raise({1, "At once"});
      case 3:
        // The delay is a whole number from 0 to 5, since Below leaves out its limit.
        DelayedCall(*this, dice_.Below(kLongestDelay), [&failed] { failed.Raise({2, "Later"}); });
        return;
      case 4: DelayedCall(*this, dice_.Below(kLongestDelay), call); return;
      default: call();
    }
  }

  // Has to exist before the constructor's body runs, because Forward connects to its events there.
  std::unique_ptr<AdMediation> local_ = MakeLocal();
  // Mutable, like the flag below, because HasVideo is const and still has to draw.
  mutable Dice dice_;
  mutable bool hasVideo_ = true;
};

}  // namespace

void InstallFailingAds() { Sdk::Install<AdMediation, FailingAds>(); }
