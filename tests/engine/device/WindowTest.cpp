/*
 * Runs the engine loop with SDL video drivers that work and that do not, and checks the frame
 * pacing by numbers alone. A visitor routine resizes the window, pushes events into SDL's queue,
 * waits until they arrive as input, then pushes the quit that lets Run return. The driver is
 * chosen by a hint, which has to be set before Run.
 */
#include <SDL.h>

#include "engine/core/FramePacer.h"
#include "engine/device/Input.h"
#include "support/EngineTest.h"

namespace {

class WindowTest : public EngineTest {
 protected:
  static void UseVideoDriver(const char* name) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, name, SDL_HINT_OVERRIDE);
  }
  ~WindowTest() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
};

void Send(SDL_Event event) { SDL_PushEvent(&event); }

struct Visitor : Component {
  Routine Visit() {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 580, 320);
    // The portrait screen sits in the middle of the 580 pixels with (580 - 180) / 2 = 200 on
    // either side, so x 210 is 10 on the screen; y turns over, 320 - 20 = 300.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 210, .y = 20}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    co_await NextFrame();
    while (Input::Current().Touches().empty()) co_await NextFrame();
    EXPECT_EQ(Device::Current().screenSize, glm::ivec2(180, 320));
    EXPECT_LT(glm::distance(Input::Current().Touches()[0].position, Vec2(10, 300)), 1);
    EXPECT_TRUE(Input::Current().WasPressed(Key::Back));
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Send({.type = SDL_QUIT});
  }
};

TEST_F(WindowTest, AWideWindowKeepsAPortraitScreenAndFeedsTheGameUntilItIsClosed) {
  UseVideoDriver("offscreen");
  auto& visitor = NewObject().Add<Visitor>();
  EXPECT_EQ(engine->Run([&] { visitor.StartRoutine(visitor.Visit()); }), 0);
  EXPECT_TRUE(engine->IsPaused());
}

TEST_F(WindowTest, NoUsableGraphicsIsOneLineAndExitCodeOne) {
  for (const char* driver : {"dummy", "absent"}) {
    UseVideoDriver(driver);
    testing::internal::CaptureStderr();
    EXPECT_EQ(engine->Run([] { ADD_FAILURE() << "launched"; }), 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("No usable graphics context[^\n]*\n"));
  }
}

TEST(FramePacerTest, KeepsTheRateAndDoesNotRushAfterAHitchOrFightTheDisplay) {
  FramePacer pacer;
  // At 50 frames a second the marks lie 0.02 apart: 0.005 waits for 0.020, and 0.032 for 0.040.
  EXPECT_NEAR(pacer.WaitAfterFrame(0.005, 50, 0), 0.015, 1e-9);
  EXPECT_NEAR(pacer.WaitAfterFrame(0.032, 50, 0), 0.008, 1e-9);
  EXPECT_EQ(pacer.WaitAfterFrame(1, 50, 0), 0);
  // The hitch moved the marks: the next one is 1 + 0.02, with no backlog to catch up.
  EXPECT_NEAR(pacer.WaitAfterFrame(1.001, 50, 0), 0.019, 1e-9);
  for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(pacer.WaitAfterFrame(2 + frame / 60.1, 60, 60), 0);
}

}  // namespace
