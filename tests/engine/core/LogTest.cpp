/*
 * Checks that the game log escapes control characters, keeping a message on one line, and that
 * listeners hear another thread's messages once the next frame runs.
 */
#include <thread>

#include "engine/device/Files.h"
#include "support/EngineTest.h"

using LogTest = EngineTest;

TEST_F(LogTest, TextFromOutsideCannotForgeLinesOrSteerATerminal) {
  Log::Info("a\nb\x1b[2J\xc2\x9b {}");
  EXPECT_THAT(*ReadFile(dataFolder / "game.log"), testing::EndsWith("a\\nb\\x1b[2J\\u009b {}\n"));
}

TEST_F(LogTest, ListenersHearOtherThreadsOnlyInTheNextFrame) {
  std::thread([] { Log::Error("from {}", "afar"); }).join();
  EXPECT_FALSE(log.Has("from afar"));
  Frames();
  EXPECT_THAT(log.errors, testing::ElementsAre("from afar"));
}
