// Lets the player pick a song's difficulty, and shows the stars and points already earned in each.
#pragma once

#include "framework/GUI.h"
#include "gameplay/level/GameMode.h"

class Label;
class StarGroup;

class UISongModeSelection : public GUIBase {
 public:
  using ModeChosen = std::function<void(GameMode)>;

  Ref<Label> easyName, normalName, hardName;
  Ref<Label> pointEasy, pointNormal, pointHard;
  Ref<StarGroup> starGroupEasy, starGroupNormal, starGroupHard;

  /// The parameters: a ModeChosen, and the song's id as std::int64_t. Without any, the last ones hold.
  bool Show(const GUIParams& parameters) override;
  void InitUI();
  void OnModeChosen(GameMode mode);
  void ButtonClose() { Hide({}); }
  void OnBackKeyAndroid() override { Hide({}); }

 private:
  ModeChosen onGameModeChosen;
  std::int64_t songDataID = 0;
};

using UISongModeSelectionHandler = HandlerOf<UISongModeSelection>;
