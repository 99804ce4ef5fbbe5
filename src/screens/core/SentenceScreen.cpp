/*
 * Moves the panel along x alone, between a parked place at 1000 and a shown one at -20. A show
 * calls ParkSentence first, then SetSentence and SlideIn; on arrival onArrival runs and the stay
 * begins.
 */
#include "screens/core/SentenceScreen.h"

#include "engine/ui/Label.h"
#include "framework/localization/LocalizeManager.h"

namespace {

constexpr float kAwayX = 1000, kShownX = -20;
constexpr float kSlideSeconds = 0.3f;

void SetX(UiRect& panel, float x) { panel.SetAnchoredPosition({x, panel.AnchoredPosition().y}); }

}  // namespace

void SentenceScreen::Hide(const GUIParams& parameters) {
  tweenMoveOut.Stop();
  GUIBase::Hide(parameters);
}

void SentenceScreen::ParkSentence() {
  StopTweens(*this);
  SetX(*panelText, kAwayX);
}

void SentenceScreen::SetSentence(const std::string& id) {
  txtSentence->SetText(LocalizeManager::GetText(id));
}

void SentenceScreen::SlideIn(float staySeconds, const Action& onArrival) {
  SlideTo(kShownX, Ease::OutBack).OnComplete([=, this] {
    if (onArrival) onArrival();
    // The handle is kept so that Hide can cancel the leaving while the stay still lasts.
    tweenMoveOut = DelayedCall(*this, staySeconds, [this] { SlideTo(kAwayX, Ease::Default); });
  });
}

Tween SentenceScreen::SlideTo(float x, Ease ease) {
  const auto place = [this](float value) { SetX(*panelText, value); };
  // Starts from the panel's present x, so it enters from the right only if it was parked before.
  return Animate(*this).Value(panelText->AnchoredPosition().x, x, kSlideSeconds, place, ease);
}

REGISTER_COMPONENT(SentenceScreen);
