/*
 * Sets the two cameras' backgrounds and, after a delay, slides the border between their viewports.
 */
#include "gameplay/play/CamerasController.h"

#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"

void CamerasController::ChangeMCCameraColor(Color color) { mainCharacterCamera->backgroundColor = color; }

void CamerasController::ChangeOpponentCameraColor(Color color) {
  opponentCharacterCamera->backgroundColor = color;
}

void CamerasController::MoveSplit(float from, float to) {
  constexpr float kDelay = 1, kSeconds = 2;
  const auto splitAt = [this](float share) {
    Rect& own = mainCharacterCamera->viewport;
    own.max.x = own.min.x + share;
    Rect& other = opponentCharacterCamera->viewport;
    // Moved with its size kept: at a share of 1 it starts at the screen's right edge, at 0.5 in
    // the middle.
    other = Rect::FromSize({share, other.min.y}, other.Size());
  };
  DelayedCall(*this, kDelay, [=, this] { Animate(*this).Value(from, to, kSeconds, splitAt); });
}

REGISTER_COMPONENT(CamerasController);
