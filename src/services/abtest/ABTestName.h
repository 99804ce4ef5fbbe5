// The names of the A/B tests.
#pragma once

namespace RUverevave::ABTest {

// Supplies the test names to pass to the queries of ABTestManagerBase. They are compared with a
// test's `abName` character by character, so each value must match the spelling in the remote
// list. A name without a match yields ABTEST_INVALID as the option and an empty text as the data.
struct ABTestName {
  static constexpr const char* ABTEST_DIE_CHECK = "ABTEST_DIE_CHECK";
  static constexpr const char* ABTEST_ALL_DIRECTION = "ABTEST_ALL_DIRECTION";
  static constexpr const char* ABTEST_FRONT_MOST = "ABTEST_FRONT_MOST";
  static constexpr const char* ABTEST_ENDLESS_MODE = "ABTEST_ENDLESS_MODE";
  // Constant and text differ here: the list's name is ABTEST_SONGCONFIG, which is also the name of
  // the matching struct in ABTestOption.
  static constexpr const char* ABTEST_CONFIG = "ABTEST_SONGCONFIG";
  static constexpr const char* ABTEST_SONGLIST = "ABTEST_SONGLIST";
  static constexpr const char* ABTEST_SPECIAL_OFFER_BLADE = "ABTEST_SPECIAL_OFFER_BLADE";
  static constexpr const char* ABTEST_SONG_OFFER = "ABTEST_SONG_OFFER";
  static constexpr const char* ABTEST_VIBRATE_ANDROID = "ABTEST_VIBRATE_ANDROID";
  static constexpr const char* ABTEST_NEW_TAB = "ABTEST_NEW_TAB";
  static constexpr const char* ABTEST_SUGGEST_SONG_POPUP = "ABTEST_SUGGEST_SONG_POPUP";
  static constexpr const char* ABTEST_DISCOVERY = "ABTEST_DISCOVERY";
  static constexpr const char* ABTEST_SMALLER_NOTHANKSBTN = "ABTEST_SMALLER_NOTHANKSBTN";
  static constexpr const char* ABTEST_PLAY_ONUNLOCK_SHOPITEM = "ABTEST_PLAY_ONUNLOCK_SHOPITEM";
  static constexpr const char* ABTEST_BUTTON_NEXT = "ABTEST_BUTTON_NEXT";
  static constexpr const char* ABTEST_DAILYREWARD = "ABTEST_DAILYREWARD";
  static constexpr const char* ABTEST_INTERSTITIAL_CONTINUE = "ABTEST_INTERSTITIAL_CONTINUE";
  static constexpr const char* ABTEST_STAR_CONDITION = "ABTEST_STAR_CONDITION";
  static constexpr const char* ABTEST_NATIVE_X_ADS = "ABTEST_NATIVE_X_ADS";
};

}  // namespace RUverevave::ABTest
