// The names of the game's analytics events, parameters and user properties. Reports are built on these texts,
// letter case included.
#pragma once

#include <string>

// Holds the texts as compile-time constants, which are implicitly inline and so need no definition
// in a source file, plus three functions that derive a text from a number. What reaches a report
// is the text on the right, so an identifier may be renamed freely but a changed text starts a new
// series. Some identifiers share one text; as parameter keys they are then the same key, and
// EventData::Set with the second replaces the value stored under the first.
struct GameAnalyticConstants {
  /// Sent by member name.
  enum class LoadingType {
    // An EventValue built from an enumerator holds its EnumName, so renaming a member here changes
    // the reported text, unlike renaming one of the constants below.
    first_install_loading,
    initial_loading,
    song_select_loading,
    result_songlist_loading,
    result_retry_loading,
    result_nextsong_loading,
    result_unidentify,
  };

  /// A song's unlock type as the parameter "unlock" gives it.
  static std::string GetUnlockType(int i);
  /// The same as the parameter "song_type" gives it.
  static std::string GetUnlockType2(int i);
  /// Empty below 8 ads.
  static std::string GetSumAdEventName(int count);

  // Events.
  static constexpr const char* EVENT_REVIVE = "revive_dialog";
  static constexpr const char* EVENT_FIRST_TIME_FINISH = "first_song_finish";
  static constexpr const char* EVENT_END_GAME = "end_game";
  // The words are in the opposite order to SL2_EVENT_SONG_PLAY, "song_play"; the two count as
  // separate events.
  static constexpr const char* EVENT_PLAY_SONG = "play_song";
  // Same text as SL2_EVENT_SONG_IMPRESSION, so events sent under either constant land in one
  // series.
  static constexpr const char* EVENT_SONG_IMPRESSION = "song_impression";
  static constexpr const char* EVENT_INTERSTITIAL = "interstitial_ads";
  static constexpr const char* EVENT_UNLOCK_SONG = "unlock_song";
  static constexpr const char* EVENT_USER_RATING = "user_rating";
  static constexpr const char* EVENT_ABTEST_ENDLESS = "endless_select";
  // The FN_ texts mix capitals and underscores, and they differ by case from similar names further
  // down, such as "tutorial_start" beside "FN_Tutorial_Start".
  static constexpr const char* EVENT_FN_AFTER_SPLASH = "FN_After_Splash_Screen";
  static constexpr const char* EVENT_FN_LOADING_START = "FN_Loading_Start";
  static constexpr const char* EVENT_FN_LOADING_END = "FN_Loading_End";
  // The text has no FN_ prefix, unlike its neighbours, so a search of the reports by that prefix
  // does not find it.
  static constexpr const char* EVENT_FN_LOADING_RESULT = "loading_result";
  static constexpr const char* EVENT_FN_GAME_START = "FN_Game_Start";
  static constexpr const char* EVENT_FN_START_ONBOARD = "FN_Start_Onboarding";
  static constexpr const char* EVENT_FN_CLICK_TUTORIAL = "FN_Song_Click_Tutorial";
  // The identifier and its text are spelled differently; the text is what a report has to match.
  static constexpr const char* EVENT_FN_TURORIAL_START = "FN_Tutorial_Start";
  static constexpr const char* EVENT_FN_TUTORIAL_TAP = "FN_Tutorial_Tap_Successfully";
  static constexpr const char* EVENT_FN_START_TUTORIAL = "FN_Song_Start_Tutorial";
  // The elapsed seconds are part of the event name, so a further checkpoint needs a constant of
  // its own. "FN_Song_15s" is also a different event from "Song_Play_15s" below.
  static constexpr const char* EVENT_FN_SONG_15 = "FN_Song_15s";
  static constexpr const char* EVENT_FN_SONG_30 = "FN_Song_30s";
  static constexpr const char* EVENT_FN_SONG_45 = "FN_Song_45s";
  static constexpr const char* EVENT_FN_SONG_60 = "FN_Song_60s";
  static constexpr const char* EVENT_FN_SONG_CONTINUE = "FN_Song_Continue";
  static constexpr const char* EVENT_FN_SONG_END = "FN_Song_End_Tutorial";
  static constexpr const char* EVENT_FN_SONG_CLICK_ALL = "FN_Song_Click_All";
  static constexpr const char* EVENT_FN_SONG_START_ALL = "FN_Song_Start_All";
  static constexpr const char* EVENT_FN_SONG_END_ALL = "FN_Song_End_All";
  static constexpr const char* EVENT_GAME_MODE_CLICK = "game_mode_click";
  // The four Continue_ texts are capitalised and stand apart from SL2_EVENT_CONTINUE_IMPRESSION,
  // "continue_impression".
  static constexpr const char* EVENT_CONTINUE_SHOW = "Continue_Show";
  static constexpr const char* EVENT_CONTINUE_CLICK = "Continue_Click";
  static constexpr const char* EVENT_CONTINUE_SUCCESS = "Continue_Success";
  static constexpr const char* EVENT_CONTINUE_CLOSE = "Continue_Close";
  static constexpr const char* EVENT_SONG_PLAY_15s = "Song_Play_15s";
  static constexpr const char* EVENT_SONG_PLAY_30s = "Song_Play_30s";
  static constexpr const char* EVENT_SONG_PLAY_45s = "Song_Play_45s";
  static constexpr const char* EVENT_SONG_PLAY_ALLSTAR = "Song_Play_AllStar";
  static constexpr const char* EVENT_ME_START = "me_start";
  static constexpr const char* EVENT_ME_RESULT = "me_result";
  static constexpr const char* EVENT_USER_ACTIVED = "user_activated";
  // LogRewardedVideoSuccess sends this to the cloud and attribution modules, with the song's name,
  // a fixed unlock type and the source of the video.
  static constexpr const char* REWARD_VIDEO_SUCCESS = "rv_success";
  static constexpr const char* SL2_EVENT_SONG_START = "song_start";
  static constexpr const char* SL2_EVENT_SONG_PLAY = "song_play";
  static constexpr const char* SL2_EVENT_SONG_END = "song_end";
  static constexpr const char* SL2_EVENT_SONG_REPLAY = "song_replay";
  static constexpr const char* SL2_EVENT_SONG_IMPRESSION = "song_impression";
  static constexpr const char* SL2_EVENT_SONG_CLICK = "song_click";
  static constexpr const char* SL2_EVENT_SONG_AP = "song_ap";
  static constexpr const char* SL2_EVENT_SONG_SUGGEST_SHOW = "song_suggest_show";
  static constexpr const char* SL2_EVENT_SONG_SUGGEST_CLICK = "song_suggest_click";
  static constexpr const char* SL2_EVENT_SONG_RESULT = "song_result";
  static constexpr const char* SL2_EVENT_SONG_FAIL = "song_fail";
  static constexpr const char* SL2_EVENT_SONG_REVIVE = "song_revive";
  static constexpr const char* SL2_EVENT_OPEN_GAME = "open_game";
  static constexpr const char* SL2_EVENT_QND_LOGO = "qnd_logo";
  static constexpr const char* SL2_EVENT_HEADPHONE_SUGGESTION = "headphone_suggestion";
  static constexpr const char* SL2_EVENT_INGAME_SCREEN = "ingame_screen";
  static constexpr const char* SL2_EVENT_TUTORIAL_START = "tutorial_start";
  static constexpr const char* SL2_EVENT_TUTORIAL_END = "tutorial_end";
  static constexpr const char* SL2_EVENT_TUTORIAL_REPLAY = "tutorial_replay";
  static constexpr const char* SL2_EVENT_TUTORIAL_REVIVE = "tutorial_revive";
  static constexpr const char* SL2_EVENT_TUTORIAL_FAIL = "tutorial_fail";
  static constexpr const char* SL2_EVENT_TUTORIAL_RESULT = "tutorial_result";
  static constexpr const char* SL2_EVENT_CONTINUE_IMPRESSION = "continue_impression";
  static constexpr const char* EVENT_SONG_SEARCH_OPEN = "song_search_open";
  static constexpr const char* EVENT_SONG_SEARCH_SELECT = "song_search_select";
  // The shop events take their parameters from one helper that puts the moment into two of the
  // keys: this one carries "blade_id_before" and "mc_id_before", and EVENT_SHOP_CLOSE carries
  // "blade_id_after" and "mc_id_after".
  static constexpr const char* EVENT_SHOP_OPEN = "shop_open";
  static constexpr const char* EVENT_SHOP_ITEM_SELECT = "shop_item_select";
  static constexpr const char* EVENT_SHOP_ITEM_EQUIP = "shop_item_equip";
  static constexpr const char* EVENT_SHOP_CLOSE = "shop_close";
  static constexpr const char* EVENT_SHOP_ITEM_UNLOCK = "shop_item_unlock";
  // GetSumAdEventName picks this for totals of 8 and 9. The number in the name is the lower bound
  // of its band, so the thresholds in that function and these three texts must change together.
  static constexpr const char* EVENT_SUM_ADS_IMP_8 = "sum_ads_imp_8";
  // Stands for totals of 10 and 11.
  static constexpr const char* EVENT_SUM_ADS_IMP_10 = "sum_ads_imp_10";
  // The open-ended top band: 12 ads and 50 ads both give this name.
  static constexpr const char* EVENT_SUM_ADS_IMP_12 = "sum_ads_imp_12";
  static constexpr const char* EVENT_BLADE_OFFER = "blade_offer";
  // The follow-up to EVENT_BLADE_OFFER: it repeats that event's four parameters and adds the
  // player's choice under KEY_BLADE_OFFER_SELECT.
  static constexpr const char* EVENT_OFFER_ACTION = "blade_offer_action";
  static constexpr const char* EVENT_ACCOUNT_LOGIN = "account_login";
  static constexpr const char* EVENT_ACCOUNT_CONFLICT = "account_conflict";
  static constexpr const char* EVENT_ACCOUNT_CONFLICT_SELECT = "account_conflict_select";
  static constexpr const char* EVENT_LEADERBOARD_OPEN = "leaderboard_open";
  static constexpr const char* EVENT_LEADERBOARD_SELECT = "leaderboard_select";
  // The three popup_suggest texts are sent by the song offer functions without parameters of their
  // own.
  static constexpr const char* EVENT_POPUP_SUGGEST_CLICK = "popup_suggest_click";
  static constexpr const char* EVENT_POPUP_SUGGEST_CANCEL = "popup_suggest_cancel";
  static constexpr const char* EVENT_POPUP_SUGGEST_APPEAR = "popup_suggest_appear";
  static constexpr const char* EVENT_NEW_SONG_START = "new_song_start";
  static constexpr const char* EVENT_SONG_PAUSE = "song_pause";
  static constexpr const char* EVENT_SONG_PAUSE_HOME = "song_pause_home";
  static constexpr const char* EVENT_SONG_PAUSE_RESUME = "song_pause_resume";
  static constexpr const char* EVENT_BUTTON_CLICK = "button_click";
  static constexpr const char* EVENT_IMPRESSION = "impression";
  static constexpr const char* EVENT_SEE_MORE_CLICK = "see_more_click";
  static constexpr const char* EVENT_BACK_CLICK = "back_click";
  // Plural in the text, singular in the identifier; EVENT_GENRES_CLICK is plural in both.
  static constexpr const char* EVENT_ARTIST_CLICK = "artists_click";
  static constexpr const char* EVENT_GENRES_CLICK = "genres_click";

  // Fragments that callers join to event names.
  static constexpr const char* EVENT_STEP = "step_";
  // The affixes bring their own leading underscore, so joining "shop" to this one gives
  // "shop_impression"; a separator added by the caller would double it.
  static constexpr const char* AFFIX_IMPRESSION = "_impression";
  static constexpr const char* AFFIX_ENGAGE = "_engagement";
  static constexpr const char* AFFIX_COMPLETE = "_complete";
  // Underscores at both ends: this fragment goes between two names, as in "a_reference_to_b",
  // while the other affixes end a name.
  static constexpr const char* AFFIX_REFERENCE = "_reference_to_";

  // Parameter names.
  static constexpr const char* KEY_SONG_ID = "song_id";
  static constexpr const char* KEY_SONG_NAME = "song_name";
  static constexpr const char* KEY_MODE_ENDLESS_SELECT = "mode_select";
  static constexpr const char* KEY_PERCENTAGE_COMPLETE = "percentage_of_complete";
  static constexpr const char* KEY_RESULT = "result";
  // Shares "time_play" with KEY_TIME_PLAYED, so one event can hold a single meaning for the two.
  static constexpr const char* KEY_PLAY_TIME = "time_play";
  static constexpr const char* KEY_LOADING_TYPE = "loading_type";
  static constexpr const char* KEY_INTERNET_STATUS = "internet_status";
  static constexpr const char* KEY_ERROR_ID = "error_id";
  static constexpr const char* KEY_NUMBER_ATTEMPT = "number_of_attempt";
  // Despite the text "song_type", the value is the way a song is unlocked: a word from
  // GetUnlockType2, or "rewarded_video" in LogRewardedVideoSuccess.
  static constexpr const char* KEY_UNLOCK_TYPE = "song_type";
  static constexpr const char* KEY_TIME_PLAYED = "time_play";
  static constexpr const char* KEY_COUNT = "count";
  static constexpr const char* KEY_TIME_POINT = "time_point";
  // A separate key from SL2_PARA_NUMBER_STAR, "number_of_star"; a report on stars has to know
  // which of the two an event uses.
  static constexpr const char* KEY_STAR = "star";
  static constexpr const char* KEY_SONG_DIFFICULTY = "song_difficulty";
  static constexpr const char* KEY_TIME = "time";
  // Same text as SL2_PARA_CURRENCY. GetUnlockType also returns "currency", but there it is a value
  // and not a key.
  static constexpr const char* KEY_CURRENCY = "currency";
  static constexpr const char* KEY_USER_RATING_RESPONE = "user_review_text";
  static constexpr const char* KEY_USER_RATING_NUMBER = "user_review_number";
  // Sent with KEY_SUM_IS by LogSumAdsEvent. Their sum chooses the event name: 6 here and 5 there
  // make 11, which sends "sum_ads_imp_10" with the two counts kept apart.
  static constexpr const char* KEY_SUM_RV = "sum_rv";
  static constexpr const char* KEY_SUM_IS = "sum_is";
  static constexpr const char* KEY_PLAY_TYPE = "play_type";
  static constexpr const char* KEY_CURRENT_COUNT = "current_count";
  static constexpr const char* KEY_ACCUMULATED_COUNT = "accumulated_count";
  static constexpr const char* KEY_REVIVE_COUNT = "revive_count";
  // Carries the source type that the caller of LogRewardedVideoSuccess passes in.
  static constexpr const char* REWARDED_VIDEO_SOURCE = "rv_type";
  // Same text as KEY_SONG_ID. The value's type depends on the event: a 64-bit id goes out as an
  // integer, a string id as text.
  static constexpr const char* SL2_PARA_SONG_ID = "song_id";
  static constexpr const char* SL2_PARA_SONG_NAME = "song_name";
  static constexpr const char* SL2_PARA_ITEM_SOURCE = "item_source";
  // Easily mistaken for KEY_UNLOCK_TYPE, whose text is "song_type"; the two are separate keys.
  static constexpr const char* SL2_PARA_TYPE_SONG = "type_song";
  static constexpr const char* SL2_PARA_SCREEN_ID = "screen_id";
  static constexpr const char* SL2_PARA_LEVEL = "level";
  static constexpr const char* SL2_PARA_NUMBER_STAR = "number_of_star";
  static constexpr const char* SL2_PARA_NO = "no";
  // Takes the words of GetUnlockType, so unlock code 3 appears here as "ad" but as "ADS" under
  // "song_type".
  static constexpr const char* SL2_PARA_UNLOCK = "unlock";
  static constexpr const char* SL2_PARA_PROGRESS = "progress";
  static constexpr const char* SL2_PARA_SCORE = "score";
  static constexpr const char* SL2_PARA_PLAYTIME = "playtime";
  static constexpr const char* SL2_PARA_CURRENCY = "currency";
  static constexpr const char* SL2_PARA_TYPE_CURRENCY = "type_currency";
  static constexpr const char* SL2_PARA_NOTE_MIDI = "note_midi";
  static constexpr const char* SL2_PARA_PLAYTIME_MIDI = "playtime_midi";
  static constexpr const char* SL2_PARA_CHALLENGE = "challenge";
  static constexpr const char* SL2_PARA_OBSTACBLE = "obstacle";
  // Written as one word in the text, without the underscores of its neighbours.
  static constexpr const char* SL2_PARA_CAN_CONTINUE = "abletocontinue";
  static constexpr const char* SL2_PARA_RESPONSE_TIME = "response_time";
  static constexpr const char* KEY_OFFER_ID = "offer_id";
  // The blade in use when the offer is made; KEY_BLADE_ID_OFFER holds the one being offered, and
  // both appear in the same event.
  static constexpr const char* KEY_BLADE_ID_USING = "blade_id_using";
  static constexpr const char* KEY_BLADE_ID_OFFER = "blade_id_offer";
  static constexpr const char* KEY_BLADE_OFFER_SELECT = "blade_offer_select";
  static constexpr const char* KEY_FB_ID = "fb_id";
  static constexpr const char* KEY_DEVICE_ID = "device_id";
  // Also the key for the status argument of LogLeaderboardOpen, so it is not confined to the
  // account events.
  static constexpr const char* KEY_LOGIN_STATUS = "login_status";
  static constexpr const char* KEY_CONFLICT_SELECT = "conflict_select";
  // The two ranks are passed as int, which EventValue turns into text; a report that sorts by them
  // has to convert them back to numbers.
  static constexpr const char* KEY_CURRENT_RANK_FRIEND = "current_rank_friend";
  static constexpr const char* KEY_CURRENT_RANK_ALL = "current_rank_all";
  static constexpr const char* KEY_CURRENT_SCORE = "current_score";
  static constexpr const char* KEY_TAB_SELECT = "tab_select";
  // Passed as a float, so it arrives as a floating-point number, unlike the score and the ranks
  // sent beside it.
  static constexpr const char* KEY_SONG_PERCENT_COMPLETE = "song_percent_complete";
  static constexpr const char* KEY_LAST_SONG_NAME = "last_song_name";
  static constexpr const char* KEY_LAST_SONG_DURATION = "last_song_duration";
  static constexpr const char* KEY_SONG_PLACEMENT = "placement";
  // Same text as PARAM_TAB. LogButtonClick and LogImpression send their argument under it.
  static constexpr const char* KEY_SONG_TAB = "tab";
  static constexpr const char* KEY_SONG_MODE = "song_mode";
  static constexpr const char* KEY_SESSION_COUNT = "song_session_count";
  static constexpr const char* KEY_UNIQUE_SONG = "unique";
  static constexpr const char* PARAM_SONG_PAUSE_TYPE = "song_pause_type";
  static constexpr const char* PARAM_TAB = "tab";
  static constexpr const char* PARAM_DISCOVER_CATEGORY = "discover_category";
  // Same text as SL2_PARA_ITEM_SOURCE, the constant LogBackClick uses.
  static constexpr const char* PARAM_ITEM_SOURCE = "item_source";
  // Holds the caller's placement for artist and genre clicks, and the fixed "songlistExplore" for
  // the search events.
  static constexpr const char* PARAM_LOCATION = "location";
  // For this group of four the identifier equals the text, and LogSongEnd has int arguments of the
  // same names.
  static constexpr const char* count_hitline = "count_hitline";
  static constexpr const char* count_miss = "count_miss";
  static constexpr const char* count_slash = "count_slash";
  static constexpr const char* total_hitline = "total_hitline";

  // Parameter values.
  static constexpr const char* VALUE_UNLOCK_TYPE_FREE = "free";
  // A third vocabulary for unlock types: a rewarded video is "rewarded_video" in this group,
  // whereas code 3 is "ad" in GetUnlockType and "ADS" in GetUnlockType2.
  static constexpr const char* VALUE_UNLOCK_TYPE_DIAMOND = "diamond";
  static constexpr const char* VALUE_UNLOCK_TYPE_REWARDED_VIDEO = "rewarded_video";
  // GetSongUniqueParam returns this when the profile has no play record of the current song, and
  // VALUE_OLD_SONG when it has one.
  static constexpr const char* VALUE_NEW_SONG = "new";
  static constexpr const char* VALUE_OLD_SONG = "old";
  // From here to the end of the group the identifiers start with KEY_ although the texts are
  // listed as values, so they belong on the right-hand side of a parameter.
  static constexpr const char* KEY_HOME = "home";
  static constexpr const char* KEY_DISCOVER = "discover";
  static constexpr const char* KEY_SEARCH = "search";
  static constexpr const char* KEY_USER_SETTING = "user_setting";
  static constexpr const char* KEY_POPULAR = "popular";
  static constexpr const char* KEY_ARTISTS = "artists";
  static constexpr const char* KEY_MADE_FOR_YOU = "made_for_you";
  static constexpr const char* KEY_GENRES = "genres";
  static constexpr const char* KEY_RECENTLY_PLAYED = "recently_played";
  static constexpr const char* KEY_FAVORITE = "favorite";
  static constexpr const char* KEY_RECOMMENDED = "recommended";
  static constexpr const char* KEY_REPLAY = "replay";
  static constexpr const char* KEY_SUGGESTED_ARTIST = "suggested_artists";

  // User properties.
  static constexpr const char* KEY_USR_PROP_IS_SHOWED = "FAd";
  // Filled from the profile's sumRV, as are the three videoads_ properties; KEY_USR_PROP_IS_SHOWED
  // and the fullads_ ones are filled from sumIs.
  static constexpr const char* KEY_USR_PROP_RV_SHOWED = "RAd";
  // The capital S in the middle of the text is part of the property's name and has to stay.
  static constexpr const char* KEY_USR_PROP_GAME_SESSION = "game_Session";
  static constexpr const char* KEY_USR_PROP_SONG_START = "Songstart";
  static constexpr const char* KEY_USR_PROP_SONG_END = "Songend";
  // Filled from totalInAppTime, while KEY_USR_PROP_TIME_SP is filled from totalInGameTime.
  static constexpr const char* KEY_USR_PROP_TOTAL_TIME = "TotalTime";
  static constexpr const char* KEY_USR_PROP_TIME_SP = "TimeSP";
  // Filled from the host's advertising identifier, not from an account id.
  static constexpr const char* KEY_USR_PROP_UID = "UID";
  // Holds the test's name and its option joined by an underscore, and is left out of the snapshot
  // when either the test or its option is absent.
  static constexpr const char* KEY_USR_PROP_AB_TEST = "ab";
  static constexpr const char* KEY_USR_PROP_IS_CLICK = "fullads_click";
  static constexpr const char* KEY_USR_PROP_IS_FINISH = "fullads_finish";
  static constexpr const char* KEY_USR_PROP_IS_SHOW = "fullads_show";
  static constexpr const char* KEY_USR_PROP_RV_CLICK = "videoads_click";
  static constexpr const char* KEY_USR_PROP_RV_FINISH = "videoads_finish";
  static constexpr const char* KEY_USR_PROP_RV_SHOW = "videoads_show";
  // The size of the profile's list of played songs, as opposed to "Songstart", which comes from a
  // counter of starts.
  static constexpr const char* KEY_USR_PROP_UNIQUE_SONG = "unique_songstart";
  static constexpr const char* KEY_USR_PROP_TOTAL_STAR = "total_star";
  static constexpr const char* KEY_USR_PROP_TOTAL_DIAMOND = "total_diamond";
  static constexpr const char* KEY_USR_PROP_TOTAL_BLADE = "total_blade";
  static constexpr const char* KEY_USR_PROP_TOTAL_CHAR = "total_chara";
  static constexpr const char* KEY_USR_PROP_SOCIAL_ID = "facebook_id";
  static constexpr const char* KEY_USR_PLATFORM = "platform";
  static constexpr const char* KEY_USR_DEVICE_NAME = "device_name";
};
