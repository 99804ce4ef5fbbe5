/*
 * Builds two boards beside the walkway and an empty label between them, and hands all three to one
 * component on the stage's root. Each board carries a clip that a trigger starts.
 */
#include "engine/motion/AnimationPlayer.h"
#include "engine/text/WorldText.h"
#include "scenes/stages/Props.h"
#include "services/ads/SceneAdBoard.h"

namespace stage {
namespace {

constexpr float kBoardX = 4.2f, kBoardY = 0.4f, kBoardHeight = 2, kPopSeconds = 0.4f;

AnimationPlayer& Board(StageSet& set, float side) {
  SceneObject& board = set.OnBackdrop({side * kBoardX, kBoardY}, "Ad board");
  set.Stand(board, Sprite::Load("art/app_icon.svg"), kBoardHeight);
  AnimationClip pop;
  pop.Drive("", AnimationClip::Channel::Scale, {{0, 0.1f}, {kPopSeconds, 1, Ease::OutBack}});
  auto& player = board.Add<AnimationPlayer>();
  player.AddClip("Pop", std::move(pop));
  player.AddTrigger(SceneAdBoard::kShowTrigger, "Pop");
  // Switched off once its clip and trigger are in place, so the board stays hidden until something
  // activates it.
  board.SetActive(false);
  return player;
}

}  // namespace

void AdBoards(StageSet& set) {
  auto& boards = set.root.Add<SceneAdBoard>();
  boards.animBoardLeft = Board(set, -1);
  boards.animBoardRight = Board(set, 1);
  auto& label =
      set.OnBackdrop({0, kBoardY}, "Ad board label").Add<WorldText>("", TextStyle{}, set.NextOrder());
  label.layer = kLayer;
  boards.textMesh = label;
}

}  // namespace stage
