// The fixture of the shops' and the rewards' tests: a returning player on the menu, and scripted videos.
#pragma once

#include "framework/startup/GSystem.h"
#include "support/game/LevelTest.h"
#include "support/game/ScriptedAds.h"

class EconomyTest : public LevelTest {
 protected:
  void LaunchWithScriptedAds() {
    LaunchGame([this] { ads = &ScriptedAds::Install(); });
    Wait(0.5);
  }
  /// Touches the button and lets the screens come to rest.
  void Tap(std::string_view button) { Play(fmt::format("tap {}\nwait 0.5", button)); }
  void WatchVideo() {
    ads->WatchVideo();
    Wait(0.6);
  }
  bool Offers(std::string_view button) const {
    const JsonValue buttons = playtest->Read("buttons");
    return std::ranges::count(buttons.Items(), JsonValue(std::string(button))) > 0;
  }

  static UserData& Profile() { return *GSystem::instance()->userData; }
  /// What the next launch would find if the game were killed now.
  static std::unique_ptr<UserData> Saved() { return UserData::LoadData<UserData>(UserData::saveName); }

  ScriptedAds* ads = nullptr;
};
