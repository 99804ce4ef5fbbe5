/*
 * Connects the mediation network to the events that the ad layer listens to. Initialize starts the
 * ad units, reports that it is done and loads a first interstitial a little later. Interstitials
 * are loaded ahead: each one closed or not shown sets off the next load, and two flags record
 * whether a load is running and whether its ad is to be shown when ready. Videos and banners keep
 * no such state on their usual path, where a request goes straight to the network. A network call
 * made through Succeeds turns an exception into false, which becomes a failure event where someone
 * waits for an answer.
 */
#include "services/ads/AdsMediationProvider.h"

#include "engine/core/Log.h"
#include "framework/startup/GameInitialManager.h"
#include "framework/utils/Development.h"
#include "sdk/Sdk.h"
#include "sdk/ads/AdMediation.h"
#include "services/ads/AdHelper.h"
#include "services/analytics/UserPropertiesTracker.h"

namespace {

constexpr double kFirstLoadDelaySeconds = 1;
constexpr AdSize kRequestedBannerSize{350, 100};

AdMediation& Network() { return Sdk::Get<AdMediation>(); }

void Trace(std::string_view what) { Development::Log(fmt::format("Mediation - {}", what)); }

void Trace(std::string_view what, const AdError& error) {
  Trace(fmt::format("{}: code {}, {}", what, error.code, error.description));
}

// The error's own text stays out of the log: it may quote the app key.
bool Succeeds(const Action& call) {
  // An exception skips the rest of the action, so steps after the failing one are not done.
  try {
    call();
    return true;
  } catch (...) {
    Trace("a call to the network failed");
    return false;
  }
}

// Anything but TOP gives the bottom edge, including a number cast to the enum that matches neither
// value.
AdEdge EdgeOf(AdsBannerPosition position) {
  return position == AdsBannerPosition::TOP ? AdEdge::Top : AdEdge::Bottom;
}

}  // namespace

// The key is taken by value, as the routine outlives the call that started it.
Routine AdsMediationProvider::Initialize(std::string key, UserPropertiesTracker* tracker) {
  APP_KEY = std::move(key);
  Development::Log("Mediation - initialising", LogType::Warning);
  initialized = false;
  Succeeds([&] { StartNetwork(tracker); });
  // Raised whether or not the start worked, so a listener is not left waiting; `initialized` tells
  // the two apart.
  OnInitialized.Raise();
  co_await Seconds(kFirstLoadDelaySeconds);
  Succeeds([this] { RequestInterstial(false); });
}

// Runs inside Succeeds. An exception at any step leaves the later ones undone and `initialized`
// false, as it is set only after the ad units have started.
void AdsMediationProvider::StartNetwork(UserPropertiesTracker* tracker) {
  Network().EnableReports();
  const std::string advertiserId = Network().AdvertiserId();
  Trace("checking the integration");
  Network().CheckIntegration();
  Trace("version " + Network().Version());
  Network().SetUserId(advertiserId);

  StartInterstitials();
  StartRewardVideos();
  const auto* settings = GameInitialManager::Instance()->InitSettingData();
  // Without settings there are no banners; interstitials and videos do not depend on them.
  if (settings && settings->is_banner_active) StartBanners();
  OnEnabled();
  initialized = true;
  if (tracker) tracker->SetUID(advertiserId);
}

template <class... Args>
void AdsMediationProvider::Forward(Event<Args...>& report, Event<Args...>& event, const char* name) {
  // The handler keeps a reference to the event and the bare name pointer, so the event must be a
  // member of this object and the name a literal.
  report.Connect(*this, [&event, name](Args... args) {
    Trace(name);
    event.Raise(args...);
  });
}

void AdsMediationProvider::StartInterstitials() {
  // A second start would connect every handler again, and each report would then be raised twice.
  if (std::exchange(isInitInterstitialAds, true)) return;
  Network().Start(APP_KEY, AdUnit::Interstitial);
  auto& reports = Network().interstitial;
  reports.ready.Connect(*this, &AdsMediationProvider::OnInterstitialLoaded);
  reports.loadFailed.Connect(*this, &AdsMediationProvider::OnInterstitialLoadFailed);
  Forward(reports.shown, OnInterstitialShowSuccess, "interstitial shown");
  // The ad layer hears of the failure first, and then a fresh ad is loaded for the next request.
  reports.showFailed.Connect(*this, [this](const AdError& error) {
    Trace("interstitial not shown", error);
    OnInterstitialShowFailed.Raise(error.code);
    RequestInterstial(false);
  });
  Forward(reports.clicked, OnInterstitialClicked, "interstitial clicked");
  reports.opened.Connect(*this, [] { Trace("interstitial opened"); });
  Forward(reports.closed, OnInterstitialClosed, "interstitial closed");
  // A second handler on the same report: the one above passes it on, this one loads the next ad.
  reports.closed.Connect(*this, [this] { RequestInterstial(false); });
}

void AdsMediationProvider::StartRewardVideos() {
  if (std::exchange(isInitRewardVideoAds, true)) return;
  Network().Start(APP_KEY, AdUnit::RewardedVideo);
  auto& reports = Network().video;
  Forward(reports.opened, OnRewardVideoOpened, "video opened");
  Forward(reports.closed, OnRewardVideoClosed, "video closed");
  Forward(reports.availabilityChanged, OnRewardedVideoAvailabilityChanged, "video availability changed");
  Forward(reports.started, OnRewardedVideoAdStarted, "video started");
  Forward(reports.ended, OnRewardedVideoAdEnded, "video ended");
  // The network's amount and name are only logged. What the player receives is decided by the
  // requester's own callback.
  reports.rewarded.Connect(*this, [this](const AdPlacement& placement) {
    Trace(fmt::format("video rewarded with {} {}", placement.rewardAmount, placement.rewardName));
    OnRewardedVideoAdRewarded.Raise();
  });
  reports.showFailed.Connect(*this, [this](const AdError& error) {
    Trace("video not shown", error);
    OnRewardedVideoAdShowFailed.Raise(error.code);
  });
  reports.clicked.Connect(*this, [this](const AdPlacement& placement) {
    Trace("video clicked");
    OnRewardedVideoAdClicked.Raise(placement.name);
  });
}

void AdsMediationProvider::StartBanners() {
  if (std::exchange(isIniBannerAds, true)) return;
  Network().Start(APP_KEY, AdUnit::Banner);
  auto& reports = Network().banner;
  Forward(reports.loaded, OnBannerAdLoaded, "banner loaded");
  Forward(reports.clicked, OnBannerAdClicked, "banner clicked");
  Forward(reports.leftApplication, OnBannerAdLeftApplication, "banner left the application");
  Forward(reports.screenDismissed, OnBannerAdScreenDismissed, "banner screen dismissed");
  Forward(reports.screenPresented, OnBannerAdScreenPresented, "banner screen presented");
  // The error stays in the log, as the event carries no code.
  reports.loadFailed.Connect(*this, [this](const AdError& error) {
    Trace("banner not loaded", error);
    OnBannerAdLoadFailed.Raise();
  });
}

void AdsMediationProvider::OnApplicationPaused(bool isPaused) {
  Succeeds([&] { Network().SetPaused(isPaused); });
}

bool AdsMediationProvider::IsAbleToShowInterstitial() const {
  return !showingInterstitial && !requestingInterstitial && Network().HasInterstitial();
}

// Ignored while a load is running, even one made ahead of time, and no event is raised for it.
// AdHelper's repeated asks cover this: one made after the load has ended finds the ad and shows
// it.
void AdsMediationProvider::ShowInterstitial() {
  if (showingInterstitial || requestingInterstitial) return;
  Network().HasInterstitial() ? ShowLoadedInterstitial() : RequestInterstial(true);
}

void AdsMediationProvider::ShowLoadedInterstitial() {
  // The flag means that an ad is to be shown once loaded, not that one is on the screen, so it is
  // dropped as the ad is handed over.
  showingInterstitial = false;
  // Reported as a failed request and not a failed show, which makes the ad layer turn to its next
  // adapter.
  if (!Succeeds([] { Network().ShowInterstitial(); })) OnInterstitialRequestFailed.Raise();
}

void AdsMediationProvider::RequestInterstial(bool thenShow) {
  // All three are set before the load, because a load that throws calls OnInterstitialLoadFailed
  // within this call, and that reads and changes them.
  nInterstitialAttempts = 0;
  showingInterstitial = thenShow;
  requestingInterstitial = true;
  LoadInterstitial();
}

// A request that stayed open would keep every later one from being made.
void AdsMediationProvider::LoadInterstitial() {
  // A load that throws is counted like one the network reports as failed, so it uses up an attempt
  // and cannot repeat for ever.
  if (!Succeeds([] { Network().LoadInterstitial(); })) OnInterstitialLoadFailed({});
}

void AdsMediationProvider::OnInterstitialLoaded() {
  Trace("interstitial ready");
  requestingInterstitial = false;
  // An ad loaded ahead of time is kept until someone asks for it.
  if (showingInterstitial) ShowLoadedInterstitial();
  OnInterstitialRequestSuccess.Raise();
}

void AdsMediationProvider::OnInterstitialLoadFailed(const AdError& error) {
  Trace("interstitial not loaded", error);
  // With a limit of 3, the first two failures load again and the third closes the request, so that
  // a later one can be made. The event below follows each failure and not just the last, so the ad
  // layer may already be trying another adapter meanwhile.
  if (++nInterstitialAttempts >= MAX_INTERSTITIAL_ATTEMPTS) {
    showingInterstitial = requestingInterstitial = false;
  } else {
    LoadInterstitial();
  }
  OnInterstitialRequestFailed.Raise();
}

void AdsMediationProvider::OnCallbackInterstitialAdRewardedEvent() {
  Trace("interstitial rewarded");
  OnInterstitialRewareded.Raise();
}

bool AdsMediationProvider::IsRewardVideoAvailable() const { return Network().HasVideo(); }

void AdsMediationProvider::ShowRewardVideo() {
  // Having no video and failing to show one end in the same event.
  const bool asked = Network().HasVideo() && Succeeds([] { Network().ShowVideo(); });
  if (!asked) OnRewardedVideoAdShowNotReady.Raise();
}

void AdsMediationProvider::RequestRewardVideo(bool thenShow) {
  showinRewardVideo = thenShow;
  requestingRewardVideo = true;
  Network().ShowVideo();
}

void AdsMediationProvider::ShowbannerAds(const AdsBannerSize& size, AdsBannerPosition position) {
  ShowBannerAdsPlacement(size, position, "");
}

// The size passed in is not read: the banner is loaded as SMART whatever the caller names.
void AdsMediationProvider::ShowBannerAdsPlacement(const AdsBannerSize& /*size*/, AdsBannerPosition position,
                                                  const std::string& placementName) {
  const auto load = [&] {
    Trace("loading a banner");
    Network().LoadBanner(AdSize::Named("SMART"), EdgeOf(position), placementName);
  };
  const AdHelper* ads = AdHelper::Instance();
  // A missing ad layer, no banner ready on any adapter and a load that throws all raise the same
  // event. It comes within this call, so the ad layer may move to its next adapter before this
  // returns.
  if (!ads || !ads->IsBannerReady() || !Succeeds(load)) OnBannerAdLoadFailed.Raise();
}

void AdsMediationProvider::RequestBanner(bool thenShow) {
  showingBanner = thenShow;
  requestingBanner = true;
  Network().LoadBanner(kRequestedBannerSize, EdgeOf(AdsBannerPosition(positionBannerAds)), "");
}

void AdsMediationProvider::HideBannerAds() { Network().HideBanner(); }

void AdsMediationProvider::DestroyBannerAds() { Network().DestroyBanner(); }
