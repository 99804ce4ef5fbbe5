/*
 * Shows placeholder ads, either a full-screen view with a countdown or a banner strip.
 * Placeholders answers the presenter's calls by instantiating one of them under its own object.
 * The full-screen view then runs by itself until the player closes it, and its Close passes the
 * result to the ad's onClosed callback.
 */
#include "scenes/ads/AdPlaceholders.h"

#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/GUI.h"
#include "scenes/kit/Kit.h"
#include "sdk/ads/AdPresenter.h"

namespace {

// The full-screen ad has the higher order, so it covers a banner that is still showing.
constexpr int kBannerOrder = 190, kFullScreenOrder = 200;
constexpr float kVideoSeconds = 5, kInterstitialSeconds = 3;
constexpr float kBannerHeight = 150;

/// Destroys its object when the player closes it.
class FullScreenPlaceholder : public Component {
 public:
  explicit FullScreenPlaceholder(AdPresenter::FullScreenAd ad)
      : ad_(std::move(ad)), length_(ad_.rewarded ? kVideoSeconds : kInterstitialSeconds), left_(length_) {}

  // BuildFullScreenAd fills these after it has added the component. OnCreate already uses ring,
  // seconds and tick, so it relies on running after the builder.
  Ref<Image> ring, tick;
  Ref<Label> seconds, hint;
  Ref<Button> close;

  void OnCreate() override { ShowTimeLeft(); }
  void OnPause(bool paused) override { isPaused_ = paused; }
  // Ahead of the screens, so that the back key never reaches them.
  int FrameOrder() const override { return -1000; }

  void OnFrame() override {
    // Once left_ has dropped to zero this test fails for good, so ShowEnd runs a single time and
    // does not start another endless animation each frame.
    if (left_ > 0 && !isPaused_) {
      left_ -= Time::RealDelta();
      ShowTimeLeft();
      if (left_ <= 0) ShowEnd();
    }
    // The back key closes the ad even before the countdown has ended.
    if (!Input::Current().WasPressed(Key::Back)) return;
    if (GUIManager* screens = GUIManager::instance()) screens->TakeBackKey();
    Close();
  }

  // The callback gets true only if the countdown has run out. A five-second video closed after 3.2
  // seconds still has 1.8 left, so it reports false.
  void Close() {
    Object().SetActive(false);
    Object().Destroy();
    ad_.onClosed(left_ <= 0);
  }

 private:
  void ShowTimeLeft() {
    // The last step can take left_ below zero, hence the clamp. With 3.2 of 5 seconds left the
    // ring is 0.64 full and the label, rounded up, reads 4; at the end the tick replaces the
    // number.
    ring->fillAmount = std::max(left_, 0.0f) / length_;
    seconds->SetText(left_ > 0 ? std::to_string(int(std::ceil(left_))) : "");
    tick->Object().SetActive(left_ <= 0);
  }

  void ShowEnd() {
    if (ad_.rewarded) kit::Localize(*hint, "Reward earned!");
    kit::FaceOf(*close).color = kit::kYellow;
    Animate(close->Object()).ScaleTo(1.06f, 0.45f, Ease::InOutSine).Loop(Tween::kForever, LoopMode::Yoyo);
  }

  // Members are initialised in the order of declaration. length_ reads ad_, and left_ reads
  // length_, so these must keep their order.
  AdPresenter::FullScreenAd ad_;
  float length_, left_;
  bool isPaused_ = false;
};

void AddDancingBars(SceneObject& parent) {
  constexpr Color kColors[] = {kit::kRed, kit::kYellow, kit::kGreen, kit::kBlue, kit::kMist};
  // The durations differ, so the bars fall out of step with each other. There must be one for each
  // colour, as the loop counts the colours and uses the same index here.
  constexpr float kBeatSeconds[] = {0.34f, 0.47f, 0.28f, 0.41f, 0.37f};
  constexpr float kPitch = 140, kWidth = 96, kLow = 110, kHigh = 380;
  SceneObject& screen = kit::Panel(parent, {kit::kPopupWidth, 540}, kit::kShade, 64).Object();
  for (int i = 0; i < std::ssize(kColors); ++i) {
    Image& bar = kit::Panel(screen, {kWidth, kLow}, kColors[i], Image::kRound);
    // Captures i by value because the animation goes on calling this after the loop has ended.
    // Index 2 is the middle bar: 0 lands at -280 and 4 at 280.
    const auto resize = [&bar, i](float height) {
      bar.Box().PlaceCenter(Vec2(0.5f), {float(i - 2) * kPitch, 0}, {kWidth, height});
    };
    resize(kLow);
    Animate(bar)
        .Value(kLow, kHigh, kBeatSeconds[i], resize, Ease::InOutSine)
        .Loop(Tween::kForever, LoopMode::Yoyo);
  }
}

void AddCountdown(FullScreenPlaceholder& view, SceneObject& parent) {
  constexpr float kSize = 230;
  SceneObject& dial = kit::Panel(parent, Vec2(kSize), kit::kShade, Image::kRound).Object();
  view.ring = kit::Panel(dial, Vec2(kSize), kit::kYellow, Image::kRound);
  view.ring->fill = Image::Fill::Radial;
  view.ring->ringWidth = 20;
  view.seconds = kit::Value(dial, "", 110);
  view.seconds->Box().Stretch();
  view.tick = kit::Icon(dial, "check", 130);
  view.tick->color = kit::kYellow;
}

void BuildFullScreenAd(SceneObject& root, const AdPresenter::FullScreenAd& ad) {
  root.Add<Canvas>(kFullScreenOrder);
  auto& view = root.Add<FullScreenPlaceholder>(ad);
  AddRect(root, "Ground").Stretch().Object().Add<Image>(kit::kPurple).bottomColor = kit::kInk;
  SceneObject& column = kit::Column(kit::SafeArea(root), 44);
  kit::Heading(column, "Advertisement");
  AddDancingBars(column);
  kit::Space(column, 20);
  AddCountdown(view, column);
  view.hint = kit::Text(column, ad.rewarded ? "Watch to the end for your reward" : "");
  kit::Space(column, 20);
  view.close = kit::SecondaryButton(column, "Close");
  view.close->onClick.Connect(view, &FullScreenPlaceholder::Close);
}

void BuildBanner(SceneObject& root, AdEdge edge, const std::function<void()>& onClicked) {
  root.Add<Canvas>(kBannerOrder);
  Button& strip = kit::BlankButton(kit::SafeArea(root), "Banner", {}, kit::kInk, 0);
  strip.Box().Dock(edge == AdEdge::Top ? anchor::kTop : anchor::kBottom, kBannerHeight);
  strip.onClick.Connect(strip, onClicked);
  SceneObject& face = kit::FaceOf(strip).Object();
  kit::Picture(face, Sprite::Load("art/app_icon.svg"), {})
      .Box()
      .Place(anchor::kLeft, {kit::kMargin, 0}, Vec2(110));
  kit::Text(face, "Advertisement").Box().Stretch(Margins::Sides(180));
}

class Placeholders final : public AdPresenter {
 public:
  bool Present(FullScreenAd ad) override {
    // A second ad is refused while one is up. Nothing here resets fullScreen_, so the next ad
    // depends on the reference testing false once the closed view is destroyed.
    if (fullScreen_) return false;
    // The builder captures its arguments by reference, so it has to run before Instantiate
    // returns. The same holds for the banner.
    fullScreen_ =
        Instantiate({"FullScreenAd", [&](SceneObject& root) { BuildFullScreenAd(root, ad); }}, &Object());
    return true;
  }

  void ShowBanner(AdEdge edge, std::function<void()> onClicked) override {
    // There is one banner at most: a new one replaces the old, even at the other edge.
    HideBanner();
    banner_ =
        Instantiate({"BannerAd", [&](SceneObject& root) { BuildBanner(root, edge, onClicked); }}, &Object());
  }

  void HideBanner() override {
    if (banner_) banner_->Destroy();
  }

 private:
  Ref<SceneObject> fullScreen_, banner_;
};

}  // namespace

void BuildAdPlaceholders(Scene& scene) { scene.AddObject("AdPlaceholders").Add<Placeholders>(); }

REGISTER_COMPONENT(FullScreenPlaceholder);
REGISTER_COMPONENT(Placeholders);
