// The fixture of tests that look at pixels: a screen of 100 x 100.
#pragma once

#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

MATCHER_P(IsColor, expected, "is about #" + expected.ToHex()) {
  constexpr float kTolerance = 0.03f;
  *result_listener << "which is #" << arg.ToHex();
  return std::abs(arg.r - expected.r) < kTolerance && std::abs(arg.g - expected.g) < kTolerance &&
         std::abs(arg.b - expected.b) < kTolerance;
}

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() { Device::Current().screenSize = {100, 100}; }

  /// Throws, and so fails the test, when nothing can be drawn.
  Picture Shot() {
    auto picture = Renderer::Current().Screenshot();
    if (!picture) throw std::runtime_error(picture.Error());
    return *picture;
  }
  Color ColorAt(int x, int y) { return Shot().At(x, y); }
};
