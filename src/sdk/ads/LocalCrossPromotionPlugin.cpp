/*
 * Answers plug-in calls with event texts, in a delayed step after the call, and shows its ads
 * through the scene's presenter. The text for a full-screen ad is its kind plus an ending, so
 * "fullads" becomes fullads_show, fullads_error, fullads_end or fullads_close. A method name that
 * matches no branch gets no answer.
 */
#include "engine/motion/Tween.h"
#include "sdk/ads/AdPresenter.h"
#include "sdk/ads/CrossPromotionPlugin.h"

namespace {

/// Shows the same placeholders as the local ad network, and keeps nothing of what it is told.
class LocalCrossPromotionPlugin final : public CrossPromotionPlugin, public Tracked {
 public:
  void Call(std::string_view method, const std::string& /*argument*/) override {
    // The name is copied into a string because the text behind the view may be gone when the
    // delayed call runs.
    DelayedCall(*this, 0, [this, method = std::string(method)] { Answer(method); });
  }

 private:
  void Answer(const std::string& method) {
    if (method == "InitialAds") {
      for (const char* text : {"Cpro_loaded", "fullads_init", "videoads_init"}) onEventText.Raise(text);
    } else if (method == "ShowIntertitialAds") {
      ShowFullScreen("fullads", false);
    } else if (method == "ShowRewardAds") {
      ShowFullScreen("videoads", true);
    } else if (method == "ShowBannerAds" && AdPresenter::Current()) {
      // Reached only with a presenter. Without one a banner request raises no text, while a
      // full-screen request raises its _error.
      AdPresenter::Current()->ShowBanner(AdEdge::Bottom,
                                         Bind(*this, [this] { onEventText.Raise("bannerads_click"); }));
      onEventText.Raise("bannerads_show");
    }
  }

  void ShowFullScreen(const std::string& kind, bool rewarded) {
    const auto onClosed = Bind(*this, [this, kind](bool ranOut) {
      // For both kinds of ad, _end comes before _close and only when the countdown was over.
      if (ranOut) onEventText.Raise(kind + "_end");
      onEventText.Raise(kind + "_close");
    });
    AdPresenter* presenter = AdPresenter::Current();
    const bool shown = presenter && presenter->Present({rewarded, onClosed});
    onEventText.Raise(kind + (shown ? "_show" : "_error"));
  }
};

}  // namespace

std::unique_ptr<CrossPromotionPlugin> CrossPromotionPlugin::MakeLocal() {
  return std::make_unique<LocalCrossPromotionPlugin>();
}
