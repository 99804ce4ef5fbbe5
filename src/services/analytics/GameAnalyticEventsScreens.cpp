// The events of the shops, the offers, the login, the leaderboard and the menus.
#include "engine/device/Device.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/GameAnalyticEvents.h"

namespace {

using C = GameAnalyticConstants;
using Text = GameAnalyticEvents::Text;
using Id = GameAnalyticEvents::Id;

// The moment becomes part of two keys: "select" gives "blade_id_select" and "mc_id_select", while
// "place" and the song id keep fixed keys. A new moment therefore creates new parameter names in
// the reports.
EventData Shop(Text moment, Text place, Id songId, Id weapon, Id character) {
  return {{"place", place},
          {C::KEY_SONG_ID, songId},
          {"blade_id_" + moment, weapon},
          {"mc_id_" + moment, character}};
}

// Shared by the offer and the answer to it, so the two events agree on keys and order. The three
// ids stay 64-bit integers.
EventData BladeOffer(Text offerID, Id bladeIDUsing, Id songID, Id bladeIDOffer) {
  return {{C::KEY_OFFER_ID, offerID},
          {C::KEY_BLADE_ID_USING, bladeIDUsing},
          {C::KEY_SONG_ID, songID},
          {C::KEY_BLADE_ID_OFFER, bladeIDOffer}};
}

// The part common to opening the search and picking a result, with the app's identifier and a
// fixed location.
EventData Search() {
  return {{"game_id", Device::Current().appIdentifier}, {C::PARAM_LOCATION, "songlistExplore"}};
}

}  // namespace

// "before" marks the equipment on entering; LogCloseShop reports the same ids under "after", so a
// comparison of the two events shows what the visit changed.
void GameAnalyticEvents::LogOpenShop(Text place, Id currentSongId, Id currentWeapon, Id currentMC) {
  AnalyticService::Send(C::EVENT_SHOP_OPEN, Shop("before", place, currentSongId, currentWeapon, currentMC));
}

void GameAnalyticEvents::LogSelectItem(Text place, Id currentSongId, Id currentWeapon, Id currentMC) {
  AnalyticService::Send(C::EVENT_SHOP_ITEM_SELECT,
                        Shop("select", place, currentSongId, currentWeapon, currentMC));
}

void GameAnalyticEvents::LogShopItemUnlock(Text place, Id currentSongId, Id currentWeapon, Id currentMC,
                                           Text unlockType, Text unlockProgress) {
  EventData data = Shop("unlock", place, currentSongId, currentWeapon, currentMC);
  // Appended after the four shop parameters. Both values are strings, so the progress arrives as
  // text even when it is a number.
  data.Append({{"unlock_type", unlockType}, {"unlock_progress", unlockProgress}});
  AnalyticService::Send(C::EVENT_SHOP_ITEM_UNLOCK, data);
}

void GameAnalyticEvents::LogEquipItem(Text place, Id currentSongId, Id currentWeapon, Id currentMC) {
  AnalyticService::Send(C::EVENT_SHOP_ITEM_EQUIP,
                        Shop("equip", place, currentSongId, currentWeapon, currentMC));
}

void GameAnalyticEvents::LogCloseShop(Text place, Id currentSongId, Id currentWeapon, Id currentMC) {
  AnalyticService::Send(C::EVENT_SHOP_CLOSE, Shop("after", place, currentSongId, currentWeapon, currentMC));
}

void GameAnalyticEvents::LogBladeOffer(Text offerID, Id bladeIDUsing, Id songID, Id bladeIDOffer) {
  AnalyticService::Send(C::EVENT_BLADE_OFFER, BladeOffer(offerID, bladeIDUsing, songID, bladeIDOffer));
}

void GameAnalyticEvents::LogBladeOfferAction(Text offerID, Id bladeIDUsing, Id songID, Id bladeIDOffer,
                                             Text action) {
  EventData data = BladeOffer(offerID, bladeIDUsing, songID, bladeIDOffer);
  // BladeOffer has no such key, so Set adds a fifth parameter here and replaces nothing.
  data.Set(C::KEY_BLADE_OFFER_SELECT, action);
  AnalyticService::Send(C::EVENT_OFFER_ACTION, data);
}

// The three song offer events pass no parameters: the event name alone tells whether the offer
// appeared, was accepted with a click or was cancelled.
void GameAnalyticEvents::LogSongOfferOpen() { AnalyticService::Send(C::EVENT_POPUP_SUGGEST_APPEAR); }

void GameAnalyticEvents::LogSongOfferClick() { AnalyticService::Send(C::EVENT_POPUP_SUGGEST_CLICK); }

void GameAnalyticEvents::LogSongOfferCancel() { AnalyticService::Send(C::EVENT_POPUP_SUGGEST_CANCEL); }

void GameAnalyticEvents::LogAccountLogin(Text fbID, Text deviceID, Text loginStatus) {
  AnalyticService::Send(
      C::EVENT_ACCOUNT_LOGIN,
      {{C::KEY_FB_ID, fbID}, {C::KEY_DEVICE_ID, deviceID}, {C::KEY_LOGIN_STATUS, loginStatus}});
}

void GameAnalyticEvents::LogAccountLoginConflict(Text fbID, Text deviceID) {
  AnalyticService::Send(C::EVENT_ACCOUNT_CONFLICT, {{C::KEY_FB_ID, fbID}, {C::KEY_DEVICE_ID, deviceID}});
}

// Repeats the two ids of LogAccountLoginConflict, which lets the choice be matched to the conflict
// it settles.
void GameAnalyticEvents::LogAccountLoginConflictSelect(Text fbID, Text deviceID, Text conflictSelect) {
  AnalyticService::Send(
      C::EVENT_ACCOUNT_CONFLICT_SELECT,
      {{C::KEY_FB_ID, fbID}, {C::KEY_DEVICE_ID, deviceID}, {C::KEY_CONFLICT_SELECT, conflictSelect}});
}

void GameAnalyticEvents::LogLeaderboardOpen(Id songID, int currentScore, float songPercentComplete,
                                            Text status) {
  // The value types differ within this one event: the song id is sent as an integer, the
  // percentage as a floating-point number, and the int score as text, so 1200 arrives as "1200".
  AnalyticService::Send(C::EVENT_LEADERBOARD_OPEN, {{C::KEY_SONG_ID, songID},
                                                    {C::KEY_LOGIN_STATUS, status},
                                                    {C::KEY_CURRENT_SCORE, currentScore},
                                                    {C::KEY_SONG_PERCENT_COMPLETE, songPercentComplete}});
}

void GameAnalyticEvents::LogLeaderboardSelect(Id songID, int currentRankFriend, int currentRankAll,
                                              int currentScore, float songPercentComplete, Text tabSelect) {
  // The ranks and the score are int and go out as text. The selected tab has a key of its own,
  // "tab_select", not the "tab" of the button events.
  AnalyticService::Send(C::EVENT_LEADERBOARD_SELECT, {{C::KEY_SONG_ID, songID},
                                                      {C::KEY_CURRENT_RANK_FRIEND, currentRankFriend},
                                                      {C::KEY_CURRENT_RANK_ALL, currentRankAll},
                                                      {C::KEY_CURRENT_SCORE, currentScore},
                                                      {C::KEY_SONG_PERCENT_COMPLETE, songPercentComplete},
                                                      {C::KEY_TAB_SELECT, tabSelect}});
}

void GameAnalyticEvents::LogSongSearchOpen() { AnalyticService::Send(C::EVENT_SONG_SEARCH_OPEN, Search()); }

void GameAnalyticEvents::LogSongSearchSelect(Text text, bool found, Text songid) {
  EventData data = Search();
  // The flag becomes the text "True" or "False", with a capital. The typed text is sent as it was
  // passed in.
  data.Append({{"text_input", text}, {"found_song", found}, {C::KEY_SONG_ID, songid}});
  AnalyticService::Send(C::EVENT_SONG_SEARCH_SELECT, data);
}

// The argument is the value, not the key: "home" is sent as tab = "home".
void GameAnalyticEvents::LogButtonClick(Text keyValue) {
  AnalyticService::Send(C::EVENT_BUTTON_CLICK, {{C::KEY_SONG_TAB, keyValue}});
}

// The menu functions from here on take a placement but file it under different keys: this one uses
// "discover_category".
void GameAnalyticEvents::LogSeeMoreClick(Text placement) {
  AnalyticService::Send(C::EVENT_SEE_MORE_CLICK, {{C::PARAM_DISCOVER_CATEGORY, placement}});
}

// The placement goes out as "item_source".
void GameAnalyticEvents::LogBackClick(Text placement) {
  AnalyticService::Send(C::EVENT_BACK_CLICK, {{C::SL2_PARA_ITEM_SOURCE, placement}});
}

// The placement goes out as "location", as it does in LogGenresClick, so artist and genre clicks
// can be grouped by the same parameter.
void GameAnalyticEvents::LogArtistClick(Text placement) {
  AnalyticService::Send(C::EVENT_ARTIST_CLICK, {{C::PARAM_LOCATION, placement}});
}

// The placement goes out as "tab", the key LogButtonClick uses, so impressions and clicks can be
// compared for one tab.
void GameAnalyticEvents::LogImpression(Text placement) {
  AnalyticService::Send(C::EVENT_IMPRESSION, {{C::KEY_SONG_TAB, placement}});
}

void GameAnalyticEvents::LogGenresClick(Text placement) {
  AnalyticService::Send(C::EVENT_GENRES_CLICK, {{C::PARAM_LOCATION, placement}});
}
