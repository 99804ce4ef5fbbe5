// Reports how many seconds the player stayed on a screen or in an ad.
#pragma once

#include <string>

#include "engine/core/TimeSource.h"
#include "framework/Singletons.h"

// Screen times and ad times both end in LogTime, so enableTracking governs them alike.
class TimeInAnalyticEvents : public Quendral::Utils::SingletonMono<TimeInAnalyticEvents> {
 public:
  std::string EVENT_TIME_PLAY_GAME = "time_play_game";
  std::string EVENT_TIME_IN_SHOP = "time_in_shop";
  std::string EVENT_TIME_IN_MAIN_MENU = "time_in_main_menu";
  std::string EVENT_TIME_IN_DISCOVERY = "time_in_discovery";
  std::string EVENT_TIME_IN_RESULT = "time_in_result";
  std::string EVENT_TIME_IN_RV = "time_in_rv";
  std::string EVENT_TIME_IN_IS = "time_in_is";
  std::string EVENT_TIME_AP_IDLE = "time_ap_idle";
  std::string PARAM_TIME = "time";
  std::string PARAM_PLACE = "place";
  // OnStart sets this to false again, so a value given earlier does not last.
  bool enableDebug = false;
  // Checked only when an event is about to be sent; ad starts are still recorded while it is off.
  bool enableTracking = true;

  void OnStart() override;

  void LogTimePlayGame(float time) { LogTime(EVENT_TIME_PLAY_GAME, time); }
  // The only duration here that is sent with a place.
  void LogTimeInShop(float time, const std::string& place) { LogTime(EVENT_TIME_IN_SHOP, time, place); }
  void LogTimeInMainMenu(float time) { LogTime(EVENT_TIME_IN_MAIN_MENU, time); }
  void LogTimeInDiscovery(float time) { LogTime(EVENT_TIME_IN_DISCOVERY, time); }
  void LogTimeInResult(float time) { LogTime(EVENT_TIME_IN_RESULT, time); }
  void LogTimeInRv(float time) { LogTime(EVENT_TIME_IN_RV, time); }
  void LogTimeInIs(float time) { LogTime(EVENT_TIME_IN_IS, time); }
  void LogTimeApIdle(float time) { LogTime(EVENT_TIME_AP_IDLE, time); }

  // An ad is timed from the latest request, of either kind, to its completion.
  void OnCallShowIs();
  void OnCallShowRv();
  void OnCompleteIntertitialAds() { LogAdTime(EVENT_TIME_IN_IS); }
  void OnCompleteRewardVideoAds() { LogAdTime(EVENT_TIME_IN_RV); }

 private:
  // Without a place the parameter is left out of the event, not sent empty.
  void LogTime(const std::string& eventName, float time, const std::optional<std::string>& place = {});
  void LogAdTime(const std::string& eventName);

  // Shared by both kinds of ad. If one is requested at 10:00:00 and another at 10:00:05, a
  // completion at 10:00:35 reports 30 seconds, whichever kind completes.
  LocalTime timeStartAds_;
};
