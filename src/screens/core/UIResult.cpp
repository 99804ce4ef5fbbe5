/*
 * Show hides the reward and parks the sentence, then sends the character to the top; Reveal runs
 * when that move calls back. Reveal shows the coins, raises onRevealed and leaves the sentence to
 * a short delay. currentScore decides which sentence comes, so a score has to be given before that
 * delay ends.
 */
#include "screens/core/UIResult.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/Gameplay.h"
#include "gameplay/play/Player.h"
#include "profile/economy/EarningCoinEffect.h"
#include "themes/tm_DBTheme.h"

namespace {

constexpr float kVerdictDelay = 0.1f, kVerdictStay = 3;

}  // namespace

bool UIResult::Show(const GUIParams& parameters) {
  SetRewardShown(false);
  OnThemeChanged(tm_DBTheme::Instance()->GetCurrentTheme());
  ParkSentence();
  // Stays off until ShowSentence has written the new text, so the old one is not seen.
  panelText->Object().SetActive(false);
  if (!parameters.IsEmpty()) onHomeButton = parameters.Get<Action>(0);

  const int coinEarned = parameters.Get<int>(1);
  Character& character = *LevelManager::Instance()->gameplay->player->mainCharater;
  // The amount is captured by value, because the callback can run after Show has returned.
  character.MoveToTop(Bind(*this, [this, coinEarned] { Reveal(coinEarned); }));
  return GUIBase::Show({});
}

void UIResult::Hide(const GUIParams& parameters) {
  // The base class leaves a sentence in place if it has not begun to leave, so the panel is
  // switched off here.
  panelText->Object().SetActive(false);
  SentenceScreen::Hide(parameters);
}

void UIResult::SetRewardShown(bool shown) {
  for (const auto& part : {btnHome_1, btnHome_2, imgCoin, imgPlus}) part->SetActive(shown);
  coinEarnedText->Object().SetActive(shown);
}

void UIResult::Reveal(int coinEarned) {
  SetRewardShown(true);
  coinEarnedText->SetText(std::to_string(coinEarned));
  earningCoinEffect->Show();
  DelayedCall(*this, kVerdictDelay, [this] { ShowSentence(); });
  // Listeners are told once the coins are on show, about 0.1 seconds before the sentence.
  onRevealed.Raise();
}

void UIResult::OnThemeChanged(const ThemePack& pack) {
  dinoHead_1->sprite = pack.m_Head;
  dinoNeck->sprite = pack.m_Neck;
}

void UIResult::WriteScores(int main, int mainBest) {
  mainCharacterScore->SetText(std::to_string(main));
  mainCharacterBestScore->SetText(std::to_string(mainBest));
}

void UIResult::UpdateResultUIScore(int main, int mainBest) {
  WriteScores(main, mainBest);
  currentScore = main;
}

void UIResult::UpdateResultUIScore(int main, int opponent, int mainBest) {
  WriteScores(main, mainBest);
  opponentCharacterScore->SetText(std::to_string(opponent));
}

void UIResult::ShowSentence() {
  const int drawn = Random::Int(1, int(sentences.size()));
  // The first sentence is kept for a score of 0; other scores get one drawn from index 1 on.
  SetSentence(sentences[currentScore == 0 ? 0 : drawn]);
  panelText->Object().SetActive(true);
  SlideIn(kVerdictStay);
}

void UIResult::OnHomeButton() {
  // Hidden before the action runs, so this Hide cannot disturb what the action opens.
  Hide({});
  if (onHomeButton) onHomeButton();
}

REGISTER_COMPONENT(UIResult);
REGISTER_COMPONENT(UIResultHandler);
