/*
 * Fills in the score and the lives, and holds the continue button back until a sentence has been
 * shown. Show hides the button and parks the sentence; after one second the sentence slides in,
 * and the callback of SlideIn brings the button.
 */
#include "screens/core/UITouchToContinue.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "themes/tm_DBTheme.h"

namespace {

constexpr float kSentenceDelay = 1, kSentenceStay = 2;

}  // namespace

bool UITouchToContinue::Show(const GUIParams& parameters) {
  btnContinue->SetActive(false);
  OnThemeChanged(tm_DBTheme::Instance()->GetCurrentTheme());
  ParkSentence();
  // Without parameters, the action and both texts stay as the last opening left them.
  if (!parameters.IsEmpty()) {
    onTouchToContinue = parameters.Get<Action>(0);
    txtScore->SetText(std::to_string(parameters.Get<int>(1)));
    txtLife->SetText(fmt::format("x {}", parameters.Get<int>(2)));
  }
  ShowSentence();
  return GUIBase::Show(parameters);
}

void UITouchToContinue::OnThemeChanged(const ThemePack& pack) {
  dinoHead_1->sprite = dinoHead_2->sprite = pack.m_Head;
  dinoNeck->sprite = pack.m_Neck;
}

void UITouchToContinue::ShowSentence() {
  SetSentence(sentences[currentSentencesIndex]);
  // The index outlives the showing, so the sentences take turns: 0, 1, 0 with two of them.
  currentSentencesIndex = (currentSentencesIndex + 1) % sentences.size();
  DelayedCall(*this, kSentenceDelay,
              [this] { SlideIn(kSentenceStay, [this] { btnContinue->SetActive(true); }); });
}

void UITouchToContinue::TouchToContinue() {
  if (onTouchToContinue) onTouchToContinue();
  Hide({});
}

REGISTER_COMPONENT(UITouchToContinue);
REGISTER_COMPONENT(UITouchToContinueHandler);
