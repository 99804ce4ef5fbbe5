// The fixture of tests that need the player's records and the other run-long managers, but no screen.
#pragma once

#include "framework/startup/GSystem.h"
#include "scenes/SystemRig.h"
#include "support/EngineTest.h"

class SystemTest : public EngineTest {
 protected:
  SystemTest() { Scene::Current().Build(BuildSystem); }

  /// Quits, and launches again on the same data.
  void Relaunch() {
    Restart();
    Scene::Current().Build(BuildSystem);
  }
  static UserData& Profile() { return *GSystem::instance()->userData; }
  static DinoUserData& Progress() { return *GSystem::instance()->dinoUserData; }
};
