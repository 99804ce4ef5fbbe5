// The fixture of tests that need a running engine: an empty scene, a fresh data folder and a virtual clock.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

/// The path of a file below tests/.
std::filesystem::path TestFile(std::string_view path);

class EngineTest : public testing::Test, public Tracked {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest();
  /// Fails the test if an exception was logged that the test did not take out of `log.exceptions`.
  ~EngineTest() override;

  /// Quits and launches again with `options`, on the same data folder.
  void Restart();
  void Frames(int count = 1);
  void Wait(double seconds);
  /// Runs frames until the condition holds; false when that takes more than `seconds`.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
  /// Lays a file over the shipped assets.
  void WriteAsset(std::string_view path, std::string_view content);

  SceneObject& NewObject(std::string name = "Object") { return Scene::Current().AddObject(std::move(name)); }
  /// An object with a canvas, for widgets and screens to stand on.
  SceneObject& NewScreen();
  /// Builds an object as a template would: its components are created when `build` has returned.
  SceneObject& Build(std::function<void(SceneObject&)> build) {
    return Instantiate({"Object", std::move(build)});
  }

  TempFolder dataFolder, assetFolder;
  LogCapture log;
  EngineOptions options;
  std::unique_ptr<Engine> engine;
};
