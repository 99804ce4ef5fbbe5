// After a miss with a life to spare: the score, the lives, a word of comfort and then the continue button.
#pragma once

#include <vector>

#include "screens/core/SentenceScreen.h"

struct ThemePack;

class UITouchToContinue : public SentenceScreen {
 public:
  Ref<Label> txtScore, txtLife;
  Ref<SceneObject> btnContinue;
  Ref<Image> dinoHead_2;

  /// The parameters: the continue action, the score and the spare lives.
  bool Show(const GUIParams& parameters) override;
  void OnThemeChanged(const ThemePack& pack);
  void ShowSentence();
  void TouchToContinue();

 private:
  Action onTouchToContinue;
  std::vector<std::string> sentences{"It's Okay", "It's OK To Not Be OK"};
  std::size_t currentSentencesIndex = 0;
};

using UITouchToContinueHandler = HandlerOf<UITouchToContinue>;
