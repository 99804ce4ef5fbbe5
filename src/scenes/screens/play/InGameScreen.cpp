/*
 * Builds what is seen over the field during a run: lives, speed and tempo, the scores, the pause
 * button, a banner and the drag hint. Everything is placed inside the safe area. The widgets that
 * change are stored in UIMainGame, which updates them, while the hint looks after itself.
 */
#include "engine/motion/AnimationPlayer.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/play/DragHint.h"
#include "scenes/screens/play/PlayPieces.h"
#include "scenes/screens/play/PlayScreens.h"
#include "screens/core/UIMainGame.h"

namespace {

constexpr float kEdge = 32;

// The lowest of the panels: the play field's scale keeps out from under it.
void AddSpeedLine(UIMainGame& view, SceneObject& area) {
  constexpr float kHeight = 60;
  SceneObject& pill = kit::Panel(area, {}, kit::kShade, Image::kRound).Object();
  // The top edge lies kPlayPanelsDepth - 60 below the area's top, so a pill of 60 ends exactly at
  // that depth. A taller pill would keep its lower edge there and grow upwards.
  RectOf(pill).Place(anchor::kTopLeft, {kEdge, kHeight - kit::kPlayPanelsDepth}, {250, kHeight});
  view.speedText = kit::Value(pill, "x1.0", 32);
  view.speedText->Box().Place(anchor::kLeft, {16, 0}, {96, 56});
  kit::Icon(pill, "music", 0).Box().Place(anchor::kLeft, {122, 0}, Vec2(34));
  view.tempoText = kit::Value(pill, "0", 32);
  view.tempoText->Box().Place(anchor::kRight, {-14, 0}, {78, 56});
}

Label& AddBanner(SceneObject& area) {
  Label& banner = Outlined(kit::Value(area, "", 124));
  banner.Box().PlaceCenter({0.5f, 0.64f}, {0, 0}, {980, 330});
  auto& clips = banner.Object().Add<AnimationPlayer>();
  constexpr float kLongerThanShown = 10;
  // Grows from 0.3 to full size in 0.35 s with a slight overshoot. The last key then holds that
  // size until 10 s.
  const Curve pop{{0, 0.3f}, {0.35f, 1, Ease::OutBack}, {kLongerThanShown, 1}};
  clips.AddClip("Pop", AnimationClip().Drive("", AnimationClip::Channel::Scale, pop));
  clips.restingClip = "Pop";
  // Starts switched off, since an empty banner has nothing to show until the view gives it a text.
  banner.Object().SetActive(false);
  return banner;
}

}  // namespace

void BuildInGameScreen(SceneObject& root) {
  auto& view = root.Add<UIMainGame>();
  SceneObject& area = kit::SafeArea(root);

  const LivesPill lives = AddLivesPill(area);
  lives.box.Place(anchor::kTopLeft, {kEdge, -42}, lives.box.Size());
  view.dinoHead = lives.head;
  view.txtLife = lives.count;
  AddSpeedLine(view, area);

  view.mainCharText = Outlined(kit::Value(area, "0", 120));
  view.mainCharText->Box().Place(anchor::kTop, {0, -16}, {440, 160});
  // Placed right below the main score, whose box ends at 16 + 160 = 176. It stays blank until it
  // is given a text.
  view.oppomentCharText = kit::Value(area, "", kit::kHeadingSize);
  view.oppomentCharText->Box().Place(anchor::kTop, {0, -170}, {440, 80});

  Button& pause = kit::IconButton(area, "Pause", "pause");
  pause.Box().Place(anchor::kTopRight, {-kEdge, -kEdge}, Vec2(kit::kIconButtonSize));
  pause.onClick.Connect(view, &UIMainGame::OnPauseButton);
  view.pauseBtn = pause.Object();

  view.speedUpText = AddBanner(area);
  AddDragHint(area);
}
