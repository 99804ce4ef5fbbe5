/*
 * Runs one scripted session of the game: it reads the options, builds the engine, launches the
 * first scene and then feeds the commands to the playtest line by line. The options must be
 * complete before the engine is built from them, and the failing services are installed before the
 * launch. An exception on the way becomes one line on standard error and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/Launch.h"
#include "engine/Engine.h"
#include "engine/core/CalendarText.h"
#include "framework/startup/GSystem.h"
#include "playtest/FailingServices.h"
#include "playtest/Playtest.h"
#include "profile/records/UserData.h"
#include "support/TempFolder.h"

namespace {

glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size{0};
  char separator = 0;
  // A read that fails leaves the separator or a side at zero, which the check below rejects: 720
  // has no separator, and 720y1280 has the wrong one.
  std::istringstream(text) >> size.x >> separator >> size.y;
  if (separator != 'x' || std::min(size.x, size.y) < 16 || std::max(size.x, size.y) > 8192) {
    throw PlaytestFailure("--size takes WIDTHxHEIGHT");
  }
  return size;
}

// As the settings screen would: the game by itself follows only some of the device's languages.
void ChooseLanguage(const std::string& language) {
  if (GSystem* system = GSystem::instance()) {
    system->userData->language = language;
  }
}

}  // namespace

int main(int argc, char** argv) try {
  // Declared first and so destroyed last: the folder outlives the engine that may keep its data
  // there.
  const TempFolder scratch;
  EngineOptions options{
      .dataFolder = scratch.Path(), .virtualClock = std::make_shared<VirtualTimeSource>(), .seed = 1};
  std::string script, size = "720x1280", now, sceneName = kFirstScene;
  int framesPerSecond = 60;
  bool servicesFail = false;

  CLI::App program("Plays the whole game off screen, on the virtual clock, by commands: one a line.");
  program.add_option("script", script, "The commands; standard input if left out")->check(CLI::ExistingFile);
  program.add_option("--data-dir", options.dataFolder, "The data folder; a temporary one if left out");
  // One folder for each mention; otherwise the option could swallow the name of the script that
  // follows it.
  program.add_option("--assets", options.assetOverlays, "A folder laid over the shipped assets")
      ->check(CLI::ExistingDirectory)
      ->allow_extra_args(false);
  program.add_option("--size", size, "The screen, in pixels");
  program.add_option("--notch", options.device.topInset, "The height of a notch, in pixels")
      ->check(CLI::Range(0, 400));
  program.add_option("--fps", framesPerSecond, "Frames a second")->check(CLI::Range(1, 1000));
  program.add_option("--seed", options.seed, "Of the random source");
  program.add_option("--language", options.device.language, "The language, by its English name");
  program.add_option("--now", now, "The local time at launch, as 2027-01-31T17:54:30");
  program.add_option("--scene", sceneName, "The scene to start with");
  program.add_flag("--failing-services", servicesFail, "Ads, sign-in and the network fail at random");
  program.add_flag("--verbose", options.verbose, "Print the log");
  CLI11_PARSE(program, argc, argv);

  options.device.screenSize = ParseSize(size);
  if (!now.empty()) {
    const auto time = ParseTime(now);
    if (!time) throw PlaytestFailure("--now takes a time such as 2027-01-31T17:54:30");
    options.virtualClock->SetCalendar(*time);
  }

  Engine engine(options);
  Playtest playtest(std::cout, framesPerSecond);
  if (servicesFail) InstallFailingServices();
  Launch(sceneName);
  // Only a language named on the command line is forced on the profile, and only after the launch,
  // since without a GSystem the choice would silently do nothing.
  if (program.count("--language") > 0) ChooseLanguage(options.device.language);

  std::ifstream file(script);
  // Without a script the file stream is not open, which does not matter because standard input is
  // read in its place.
  std::istream& commands = script.empty() ? std::cin : file;
  for (std::string line; std::getline(commands, line);) playtest.Run(line);
  playtest.Finish();
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "playtest: {}\n", failure.what());
  return 1;
}
