/*
 * Drives the frame counters, the on-screen log and the block number display on a simulated engine
 * and compares their public fields with exact texts, colours and rates. Time passes only when a
 * test steps the engine, so a frame rate is made by choosing the step length, not by waiting. The
 * log panel is fed both through the global log and by direct calls, and its label is read after
 * further frames have run. The block display is built twice, before and after a content tool
 * manager exists in the scene.
 */
#include "catalogue/tools/ContentToolManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "framework/devtools/BlockDebugText.h"
#include "framework/devtools/FPSCounter.h"
#include "framework/devtools/HUDFPS.h"
#include "framework/devtools/LoggingOnScreen.h"
#include "support/EngineTest.h"
#include "support/game/SentEvents.h"

class OverlaysTest : public EngineTest {
 protected:
  // Feeds steps of 1/framesPerSecond seconds, so RunAt(60, 3) makes 180 steps and RunAt(5, 3) only
  // 15, both covering three simulated seconds.
  void RunAt(int framesPerSecond, int seconds) {
    for (int frame = 0; frame < framesPerSecond * seconds; ++frame) engine->Step(1.0 / framesPerSecond);
  }
  LoggingOnScreen& NewLog() {
    auto& panel = NewObject().Add<LoggingOnScreen>();
    panel.LogText = NewObject().Add<Label>();
    Frames();
    return panel;
  }
};

TEST_F(OverlaysTest, TheCounterLeavesOutPausedFramesAndReportsTheRest) {
  SentEvents::StartCloud();
  FPSCounter& counter = *FPSCounter::Instance();
  RunAt(60, 3);
  counter.PauseCounting();
  // The 5 fps stretches, here and after StopCounting, would pull the minimum down to 5 if they
  // were counted.
  RunAt(5, 3);
  counter.ResumeCounting();
  RunAt(30, 3);
  counter.StopCounting(true);
  RunAt(5, 3);
  EXPECT_NEAR(counter.MinFPS, 30, 0.1);
  EXPECT_NEAR(counter.MaxFPS, 60, 0.1);
  EXPECT_NEAR(counter.AvgFPS, 42, 0.5);

  const auto events = SentEvents::Named("gameplay_fps");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_THAT(events[0].Summary(),
              testing::ContainsRegex("highest=(60|59.9).*lowest=(30|29.9).*avg=4.*"
                                     "device_name=\"Pulse Phone\", profile_range=\"\\w+\""));
}

TEST_F(OverlaysTest, SizesTakeTheLargestUnitThatRoundsToOne) {
  // A value moves up a unit once it exceeds half of it: 512/1024 is exactly 0.5 and stays in
  // bytes, 513/1024 gives 0.501KB. PB is the last unit, so 2^63 / 2^50 prints as 8192.
  const std::pair<std::int64_t, const char*> cases[] = {
      {512, "512.000Bytes"}, {513, "0.501KB"}, {1536, "1.500KB"}, {INT64_MAX, "8192.000PB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FPSCounter::FormatSize(bytes), text);
}

TEST_F(OverlaysTest, TheWindowIsColouredByTheRate) {
  auto& window = NewObject().Add<Quendral::Utils::HUDFPS>();
  for (const auto& [rate, color] : {std::pair(60, 0x00FF00), {20, 0xFFEB04}, {8, 0xFF0000}}) {
    // The text must equal the new rate exactly, so two seconds have to be enough for frames of the
    // previous rate to drop out.
    RunAt(rate, 2);
    EXPECT_EQ(window.sFPS, fmt::format("{}.0", rate));
    EXPECT_EQ(window.color, Color::Hex(color));
  }
  window.updateColor = false;
  window.color = Color::Hex(0x0000FF);
  RunAt(60, 2);
  EXPECT_EQ(window.color, Color::Hex(0x0000FF)) << "the colour of the scene stays";
}

TEST_F(OverlaysTest, TheLogColoursEachLineAndAddsOnlyTheStacksAskedFor) {
  LoggingOnScreen& panel = NewLog();
  Log::Info("plain");
  panel.LogMessages = false;
  Log::Info("dropped");
  // Turning LogMessages off stops plain messages but not warnings or exceptions. A warning's stack
  // is left out, while an exception's is indented by two spaces and loses its blank lines.
  panel.HandleLog("one\ntwo", "unseen", LogType::Warning);
  panel.HandleLog("thrown", "here\n\n", LogType::Exception);
  Frames();
  EXPECT_EQ(panel.LogText->Text(),
            "<color=white>plain</color>\n<color=yellow>one</color>\n<color=yellow>two</color>\n"
            "<color=red>thrown</color>\n<color=red>  here</color>\n");
}

TEST_F(OverlaysTest, ALimitedLogDropsItsOldestLineEachFrame) {
  LoggingOnScreen& panel = NewLog();
  panel.IsLimitLog = true;
  for (int line = 0; line < 25; ++line) Log::Info("{}", line);
  // One line goes per frame: two frames remove "0" and "1". Trimming ends with 20 lines left, 5 to
  // 24, however many frames follow.
  Frames(2);
  EXPECT_EQ(panel.queue.front().Message, "2");
  Frames(10);
  EXPECT_EQ(panel.queue.front().Message, "5");
}

TEST_F(OverlaysTest, ABlockShowsItsLastThreeDigitsOnlyWithTheContentTool) {
  const auto build = [](SceneObject& root) {
    auto& text = root.Add<BlockDebugText>();
    for (auto& digit : text.digits) digit = root.AddChild("Digit").Add<SpriteRenderer>();
    // Each sprite is told by its border.
    for (int n = 0; n < 10; ++n) text.spriteAtlas[std::to_string(n)] = Sprite::White().WithBorder(float(n));
  };
  EXPECT_FALSE(Build(build).IsActive());

  // The manager has to exist before the second Build, since a block built without one ends up
  // inactive.
  NewObject().Add<ContentToolManager>().isEnableContentTool = true;
  auto& text = *Build(build).Get<BlockDebugText>();
  // 1005 keeps the digits 005 and then loses its leading zeros, leaving "5", but a plain 0 still
  // shows one digit.
  for (const auto& [number, expected] : {std::pair(120, "120"), {1005, "5"}, {45, "45"}, {0, "0"}}) {
    text.SetNumber(number);
    std::string shown;
    for (const auto* digit : text.Object().GetAllInChildren<SpriteRenderer>())
      shown += std::to_string(int(digit->sprite.border.top));
    EXPECT_EQ(shown, expected);
  }
}
