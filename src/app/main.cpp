/*
 * Turns the environment and the command line into engine options, then runs the engine with a
 * callback that launches the chosen scene. An exception that reaches main is printed to stderr and
 * becomes a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

#include "app/Launch.h"
#include "engine/Engine.h"
#include "engine/device/Host.h"

namespace {

// An empty XDG_DATA_HOME counts as unset. Without HOME as well, the folder is relative to the
// working directory.
std::filesystem::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "pulsecutter";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/pulsecutter";
}

}  // namespace

int main(int argc, char** argv) try {
  EngineOptions options{.dataFolder = DefaultDataFolder()};
  options.device.language = Host::SystemLanguage();
  std::string sceneName = kFirstScene;

  // The options already hold their defaults here, so one that is not given keeps its value.
  CLI::App program("Pulse Cutter 3D: drag the animal under the falling notes.");
  program.add_option("--data-dir", options.dataFolder, "Where progress, downloads and the log are kept");
  program.add_option("--assets", options.assetOverlays, "A folder laid over the shipped assets")
      ->check(CLI::ExistingDirectory);
  program.add_option("--scene", sceneName, "The scene to start with");
  program.add_flag("--verbose", options.verbose, "Print the log");
  // The macro returns from main itself for --help or a bad argument, so no engine is built then.
  CLI11_PARSE(program, argc, argv);

  Engine engine(options);
  return engine.Run([&] { Launch(sceneName); });
} catch (const std::exception& failure) {
  fmt::print(stderr, "pulsecutter: {}\n", failure.what());
  return EXIT_FAILURE;
}
