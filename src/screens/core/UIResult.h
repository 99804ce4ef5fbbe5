// Closes a run: the character rises, then the coins, the way home and a verdict appear.
#pragma once

#include <vector>

#include "screens/core/SentenceScreen.h"

class EarningCoinEffect;
struct ThemePack;

class UIResult : public SentenceScreen {
 public:
  Ref<Label> mainCharacterScore, opponentCharacterScore, mainCharacterBestScore, coinEarnedText;
  Ref<EarningCoinEffect> earningCoinEffect;
  Ref<SceneObject> btnHome_1, btnHome_2, imgCoin, imgPlus;
  /// The character has reached the top, and the coins take off.
  Event<> onRevealed;

  /// The parameters: the home action and the coins earned.
  bool Show(const GUIParams& parameters) override;
  void Hide(const GUIParams& parameters) override;
  void OnThemeChanged(const ThemePack& pack);
  void UpdateResultUIScore(int main, int mainBest);
  void UpdateResultUIScore(int main, int opponent, int mainBest);
  void ShowSentence();
  void OnHomeButton();

 private:
  void SetRewardShown(bool shown);
  void Reveal(int coinEarned);
  void WriteScores(int main, int mainBest);

  std::vector<std::string> sentences{"Unranked", "Decentish", "Pretty Good", "Getting There"};
  int currentScore = 0;
  Action onHomeButton;
};

using UIResultHandler = HandlerOf<UIResult>;
