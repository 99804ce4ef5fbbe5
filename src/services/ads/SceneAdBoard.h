// Two advertising boards in a stage, which only the players of one A/B option see.
#pragma once

#include "engine/scene/Component.h"

class AnimationPlayer;
class WorldText;

class SceneAdBoard : public Component {
 public:
  static constexpr const char* kShowTrigger = "show_board";

  Ref<AnimationPlayer> animBoardLeft, animBoardRight;
  /// A debug label.
  Ref<WorldText> textMesh;

  void OnStart() override;
  void ShowBoardLeft();
  void ShowBoardRight();
  void CloseBoard() {}
};
