/*
 * Checks that an open ad pauses the player, whether it opened before the start or during play,
 * that Resume works once it closes or fails, and that `show 22` pauses too.
 */
#include "support/game/LevelTest.h"
#include "support/game/ScriptedAds.h"

using AutoPauseTest = LevelTest;

TEST_F(AutoPauseTest, ARunWaitsBehindAnAdOrANoticeWhicheverBeganFirst) {
  ScriptedAds* ads = nullptr;
  LaunchGame([&] { ads = &ScriptedAds::Install(); });
  ads->interstitial.opened.Raise();
  Play("start\nuntil player Paused 0.1");
  ads->interstitial.closed.Raise();
  Play("wait 0.5\ntap Resume\nwait 1\nuntil player Started 0");

  ads->video.opened.Raise();
  Play("until player Paused 0.1");
  ads->FailVideo();
  Play("wait 0.5\ntap Resume\nwait 1\nuntil player Started 0");

  Play("show 22\nuntil player Paused 0.1");
}
