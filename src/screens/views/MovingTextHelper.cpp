/*
 * Lays two copies of the name end to end and moves both left by one unit a frame. Nothing moves
 * until a name has been set and found wider than the box.
 */
#include "screens/views/MovingTextHelper.h"

#include "engine/ui/Label.h"

void MovingTextHelper::SetSongNameAndInit(const std::string& name) {
  songName = name;
  text1->SetText(songName);
  text2->SetText(songName);
  textWidth = text1->PreferredWidth();
  v2Text1 = {0, 0};
  v2Text2 = {textWidth, 0};
  PlaceCopies();
  CheckNeedScroll();
  bInitDone = true;
}

void MovingTextHelper::CheckNeedScroll() {
  bNeedScroll = textWidth > RectOf(*this).SizeDelta().x;
  text1->Object().SetActive(true);
  text2->Object().SetActive(bNeedScroll);
}

void MovingTextHelper::OnFrame() {
  if (bInitDone && bNeedScroll) UpdateMovingText();
}

void MovingTextHelper::UpdateMovingText() {
  --v2Text1.x;
  --v2Text2.x;
  PlaceCopies();
  UpdateRollText();
}

void MovingTextHelper::UpdateRollText() {
  for (Vec2* position : {&v2Text1, &v2Text2}) {
    // With a width of 300, a copy that reaches -301 jumps to 300, just behind the other one, then
    // at -1.
    if (position->x < -textWidth) position->x = textWidth;
  }
}

void MovingTextHelper::PlaceCopies() const {
  text1->Box().SetAnchoredPosition(v2Text1);
  text2->Box().SetAnchoredPosition(v2Text2);
}

REGISTER_COMPONENT(MovingTextHelper);
