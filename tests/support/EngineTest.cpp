/*
 * Runs an engine on a virtual clock, with a fixed seed and temporary folders, so that a test
 * decides when time passes. Wait and RunUntil both advance through Frames, in steps of kFrame.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/device/Files.h"
#include "engine/ui/Canvas.h"

std::filesystem::path TestFile(std::string_view path) {
  return std::filesystem::weakly_canonical(ProgramFolder() / "../test-sources") / path;
}

EngineTest::EngineTest() {
  options.dataFolder = dataFolder.Path();
  options.assetOverlays = {assetFolder.Path()};
  options.virtualClock = std::make_shared<VirtualTimeSource>();
  options.seed = 1;
  Restart();
}

EngineTest::~EngineTest() {
  // Quitting first lets exceptions logged during the shutdown count as well.
  engine.reset();
  EXPECT_THAT(log.exceptions, testing::IsEmpty());
}

void EngineTest::Restart() {
  // The old engine must be gone before the new one is constructed; assignment alone would overlap
  // them.
  engine.reset();
  engine = std::make_unique<Engine>(options);
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine->Step(kFrame);
}

void EngineTest::Wait(double seconds) { Frames(int(std::lround(seconds / kFrame))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is checked before each frame, and once more after the last.
  for (long frames = std::lround(seconds / kFrame); frames > 0 && !condition(); --frames) Frames();
  return condition();
}

void EngineTest::WriteAsset(std::string_view path, std::string_view content) {
  const auto written = WriteFile(assetFolder / path, content);
  EXPECT_TRUE(written) << written.Error();
}

SceneObject& EngineTest::NewScreen() {
  SceneObject& root = NewObject("Screen");
  root.Add<Canvas>();
  return root;
}
