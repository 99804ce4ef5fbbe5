// The game's commands for the developer console. Each returns the text that the console prints.
#pragma once

#include <string>

class ConsoleCommands;

class GMCommand {
 public:
  /// Adds these and "Help".
  static void Register(ConsoleCommands& commands);

  static std::string Quality(int level);
  static std::string CheckQuality();
  static std::string InitAds();
  static std::string AdsFull();
  static std::string AdsReward();
  static std::string AdsBanner();
};
