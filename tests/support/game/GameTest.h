// The fixture of tests that run the whole game and play it by playtest's commands.
#pragma once

#include <sstream>

#include "playtest/Playtest.h"
#include "support/EngineTest.h"

class GameTest : public EngineTest {
 protected:
  /// Quits a game that is running, launches it with `options` on the same data folder, and waits until
  /// the loading screen is gone. `beforeLaunch` runs in the new engine: the place to script a service.
  void LaunchGame(const std::function<void()>& beforeLaunch = {}, int framesPerSecond = 60);
  /// A command that cannot be done throws, which fails the test.
  void Play(std::string_view script) { playtest->Run(script); }

  /// Whether that screen is shown now.
  bool Shows(int screen) const;
  /// Whether a visible text contains this one.
  bool Reads(std::string_view text) const;

  /// Unless it is set before the launch, the player has already seen the offer that follows a first run.
  bool meetsSongOffer = false;
  std::ostringstream printed;
  std::unique_ptr<Playtest> playtest;
};
