// The result view reserved for a mode with star conditions. Nothing opens it, and it has no behaviour of its
// own.
#pragma once

#include <vector>

#include "framework/GUI.h"

class Button;
class Label;
class StarConditionGroup;
class StarGroup;

class UIResult_NewStarCondition : public GUIBase {
 public:
  Ref<Button> favoriteButton, homeButton, retryButton, endlessButton, nextButton, adsDiamondBonusButton;
  Ref<Label> songNameText, comboText, hitText, missText, diamondText, diamondBonusText, restartText,
      scoreText, bestScoreText, rankText;
  Ref<SceneObject> bottomLayout, abTestButtonGroup, scrollView, topGroup, middleGroup, songSuggest,
      nextSongItem, rankUpImage, rankDownImage, rankList, newBestEffect, nightmareUnlockEffect,
      songUnlockEffect, fireworkEffect, starEffect, diamondEffect;
  std::vector<Ref<SceneObject>> comboFrames;
  Template songItemTemplate;
  Ref<StarGroup> starGroup;
  std::vector<Ref<StarConditionGroup>> starConditionGroups;
  int bestScore = 0;
  float logTimer = 0;
  bool isBackKey = false;
};

using UIResult_NewStarConditionHandler = HandlerOf<UIResult_NewStarCondition>;
