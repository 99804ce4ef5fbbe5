// One way in for bytes from outside. libFuzzer feeds it; the tests feed it the files of inputs/<name>/.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Ref.h"
#include "support/TempFolder.h"

/// Each runs in an engine of its own, which it keeps from one input to the next.
class FuzzTarget : public Tracked {
 public:
  using Maker = std::unique_ptr<FuzzTarget> (*)();
  static const std::map<std::string, Maker>& All();

  FuzzTarget();
  virtual ~FuzzTarget() = default;

  /// Throws when the input breaks a promise or makes the game log an exception.
  void Try(std::string_view input);

 protected:
  virtual void Feed(std::string_view input) = 0;

  static void Require(bool holds, std::string_view promise);
  /// Starts the whole game, and runs it until the menu is up.
  void LaunchGame();
  void Frames(int count, double seconds = 1.0 / 60);

 private:
  std::string exception_;
  TempFolder dataFolder_;
  Engine engine_;
};

std::unique_ptr<FuzzTarget> MakeArchiveTarget();
std::unique_ptr<FuzzTarget> MakeBackendTarget();
std::unique_ptr<FuzzTarget> MakeContentTarget();
std::unique_ptr<FuzzTarget> MakeLevelTarget();
std::unique_ptr<FuzzTarget> MakeMarkupTarget();
std::unique_ptr<FuzzTarget> MakeMidiTarget();
std::unique_ptr<FuzzTarget> MakeRecordsTarget();
std::unique_ptr<FuzzTarget> MakeTablesTarget();
