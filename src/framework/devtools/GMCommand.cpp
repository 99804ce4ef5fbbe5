/*
 * Fills the console's command table with game actions and wraps each one so that it returns a line
 * of text. Quality and the ad actions pass straight on to the device and the ad layer. The answers
 * of the ad commands only say that the call was made; the outcome of a rewarded video or a banner
 * reaches the log later, through callbacks.
 */
#include "framework/devtools/GMCommand.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/device/Device.h"
#include "framework/devtools/ConsoleCommands.h"
#include "framework/startup/GameInitialManager.h"
#include "services/ads/AdHelper.h"
#include "services/analytics/UserPropertiesTracker.h"

namespace {

// A scene without the ad layer throws.
Ref<AdHelper> Ads() { return AdHelper::Instance(); }

// The action keeps the pointer and not a copy of the text, so the line must outlive it, as a
// string literal does.
Action Logs(const char* line) {
  return [line] { Log::Info(line); };
}

}  // namespace

void GMCommand::Register(ConsoleCommands& commands) {
  using Arguments = ConsoleCommands::Arguments;
  // Adapts a function without parameters to the table's signature by ignoring the arguments.
  const auto add = [&](const char* name, const char* help, std::function<std::string()> run) {
    commands.Add({name, {}, help, [run](const Arguments&) { return run(); }});
  };
  // The help and quality commands hold a reference to the table they are stored in, so it must
  // stay at its address while they can be called.
  add("Help", "lists the commands", [&commands] { return commands.Help(); });
  commands.Add({"Help", {"command"}, "explains one command", [&commands](const Arguments& arguments) {
                  return commands.Help(arguments[0]);
                }});
  commands.Add(
      {"Quality", {"level"}, "sets the quality level, by number", [&commands](const Arguments& arguments) {
         const auto level = ParseInt(arguments[0]);
         // Text that is not a number changes nothing and is answered with the command's help.
         return level ? Quality(*level) : commands.Help("Quality");
       }});
  add("CheckQuality", "tells the quality level", CheckQuality);
  add("InitAds", "starts the ad layer", InitAds);
  add("AdsFull", "shows an interstitial", AdsFull);
  add("AdsReward", "shows a rewarded video", AdsReward);
  add("AdsBanner", "shows a banner at the bottom", AdsBanner);
}

std::string GMCommand::Quality(int level) {
  Device::Current().SetQualityLevel(level);
  // The level is read back from the device, so the answer shows what is in force and not what was
  // asked for.
  return "Quality now set to: " + CheckQuality();
}

std::string GMCommand::CheckQuality() {
  const int level = Device::Current().QualityLevel();
  return fmt::format("{} ({})", Device::kQualityNames[level], level);
}

std::string GMCommand::InitAds() {
  const auto* settings = GameInitialManager::Instance()->InitSettingData();
  if (!settings) return "The build settings are missing";
  Ads()->Initialize(settings->ad_network_android_key, UserPropertiesTracker::Instance());
  return "Call Open Ads initialized";
}

std::string GMCommand::AdsFull() {
  Ads()->ShowInterstitial({}, {}, ClickShowAdsType::IntertitialAds);
  return "Call Open Ads Full";
}

std::string GMCommand::AdsReward() {
  Ads()->ShowRewardVideo(RewardType::Ruby, Logs("GMTool: on watched ad reward"),
                         Logs("GMTool: on failed watch video reward"));
  return "Call Open Ads reward";
}

std::string GMCommand::AdsBanner() {
  Ads()->ShowBannerAds(AdsBannerPosition::BOTTOM, Logs("GMTool: on show banner ads success"),
                       Logs("GMTool: on show banner ads fail"));
  return "Call Open Ads Banner";
}
