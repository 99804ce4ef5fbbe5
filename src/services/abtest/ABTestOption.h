// The options of each A/B test. They are indices, so the remote list must give a test's options in this
// order.
#pragma once

namespace RUverevave::ABTest {

// Names the numbers that ABTestManagerBase::GetABTestOption returns, with one nested struct for
// each test. The values count from 0 because they index the test's option lists, so ABTEST_INVALID
// at -1 cannot collide with them. Reordering values changes what an index already stored for a
// player means.
struct ABTestOption {
  /// The player is not in the test.
  static constexpr int ABTEST_INVALID = -1;

  struct ABTEST_DIE_CHECK {
    static constexpr int DEFAULT = 0, WRONG_DIRECTION = 1;
  };
  struct ABTEST_ALL_DIRECTION {
    static constexpr int DEFAULT = 0, ACTIVE = 1;
  };
  struct ABTEST_FRONT_MOST {
    static constexpr int DEFAULT = 0, ACTIVE_FRONT_MOST = 1;
  };
  struct ABTEST_ENDLESS_MODE {
    // When the list names three options, a new player's draw weighs them 33, 33 and 34.
    static constexpr int DISABLE = 0, ACTIVE = 1, SELECTION = 2;
  };
  // Its test is looked up through ABTestName::ABTEST_CONFIG.
  struct ABTEST_SONGCONFIG {
    static constexpr int A = 0, B = 1;
  };
  struct ABTEST_SPECIAL_OFFER_BLADE {
    static constexpr int OFF = 0, AFTER_SONG_CLICK = 1, AFTER_INTERSTITIAL = 2;
  };
  struct ABTEST_SONG_OFFER {
    static constexpr int OFF = 0, ONE_SONG = 1, THREE_SONG = 2;
  };
  struct ABTEST_VIBRATE_ANDROID {
    // ON is 0 here, unlike in the other ON and OFF pairs, so the number cannot be used as a truth
    // value.
    static constexpr int ON = 0, OFF = 1;
  };
  struct ABTEST_NEW_TAB {
    static constexpr int OFF = 0, ON = 1;
  };
  struct ABTEST_SUGGEST_SONG_POPUP {
    static constexpr int OFF = 0, ON = 1;
  };
  struct ABTEST_DISCOVERY {
    static constexpr int OFF = 0, ON = 1;
  };
  struct ABTEST_SMALLER_NOTHANKSBTN {
    static constexpr int OFF = 0, ON = 1;
  };
  struct ABTEST_PLAY_ONUNLOCK_SHOPITEM {
    static constexpr int OFF = 0, ON = 1;
  };
  struct ABTEST_BUTTON_NEXT {
    static constexpr int DEFAULT = 0, SWITCH = 1;
  };
  struct ABTEST_DAILYREWARD {
    static constexpr int OFF = 0, ON = 1;
  };
  struct ABTEST_INTERSTITIAL_CONTINUE {
    static constexpr int OFF = 0, ON = 1;
  };
  struct ABTEST_STAR_CONDITION {
    static constexpr int OFF = 0, ON = 1;
  };
  struct ABTEST_NATIVE_X_ADS {
    static constexpr int OFF = 0, ON = 1;
  };
  struct ABTEST_PAUSE {
    static constexpr int DISABLE = 0, BACK = 1, BACK_SHOW_ADS = 2;
  };
};

}  // namespace RUverevave::ABTest
