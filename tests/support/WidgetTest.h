// The fixture of widget tests: a canvas on which a unit is half a pixel, and a finger.
#pragma once

#include "engine/device/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiProbe.h"
#include "support/EngineTest.h"

class WidgetTest : public EngineTest {
 protected:
  static constexpr Vec2 kMiddle{270, 480};

  WidgetTest() {
    Device::Current().screenSize = kMiddle * 2.0f;
    root.Add<Canvas>();
  }

  void Down(Vec2 point) {
    Input::Current().FingerDown(point);
    Frames();
  }
  /// At an even pace.
  void MoveBy(Vec2 way, int frames = 10) {
    const Vec2 from = Input::Current().PointerPosition();
    for (int i = 1; i <= frames; ++i) {
      Input::Current().FingerMove(from + way * float(i) / float(frames));
      Frames();
    }
  }
  void Up() {
    Input::Current().FingerUp();
    Frames();
  }
  void Tap(Vec2 point) {
    Down(point);
    Up();
  }
  void Tap(std::string_view buttonName) { Tap(ui_probe::TouchPoint(buttonName).value()); }
  /// The finger rests before it lifts, so nothing glides on.
  void Drag(Vec2 from, Vec2 way) {
    Down(from);
    MoveBy(way);
    Wait(0.5);
    Up();
  }

  SceneObject& root = NewObject("Canvas");
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.1f;
}
