// The events of songs and plays.
#include "engine/device/Device.h"
#include "gameplay/play/GamePlayConstant.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/GameAnalyticEvents.h"

namespace {

using C = GameAnalyticConstants;
using Text = GameAnalyticEvents::Text;

// Sent as the item source by both suggestion events, which take no item source from their caller.
constexpr const char* kSuggestion = "Suggestion";
// Fills the star field of LogSongPlayAllStar, which has no star parameter.
constexpr int kAllStars = 3;

// Instance() must not be null when this is called, because the result is dereferenced at once. The
// start, play, click, end and replay events depend on it; the rest take everything from their
// arguments or the device.
const GamePlayConstant& Play() { return *GamePlayConstant::Instance(); }

// The five fields that describe a song in most events here. `level` is an EventValue so that one
// helper serves callers holding a number, such as LogSongStart, and callers holding text, such as
// LogSongClick; nothing here converts one to the other.
EventData Song(Text songId, Text songName, Text songType, const EventValue& level, Text itemSource) {
  return {{C::KEY_SONG_ID, songId},
          {C::KEY_SONG_NAME, songName},
          {C::SL2_PARA_TYPE_SONG, songType},
          {C::SL2_PARA_LEVEL, level},
          {C::SL2_PARA_ITEM_SOURCE, itemSource}};
}

// Puts the screen ahead of Song's five fields, for events that know where the player made the
// choice. Events without a screen call Song directly, so a field added to Song reaches both
// groups.
EventData SongChoice(Text screenName, Text songId, Text songName, Text songType, const EventValue& level,
                     Text itemSource) {
  EventData data{{C::SL2_PARA_SCREEN_ID, screenName}};
  data.Append(Song(songId, songName, songType, level, itemSource));
  return data;
}

// A click, a start and a play differ only in `details`.
void SendSongStep(Text eventName, EventData data, Text difficulty, int unlockType,
                  std::optional<GameAnalyticEvents::Id> songDataID, const EventData& details) {
  // Placement and tab are read from the shared play state at the moment of sending, not passed in,
  // so the caller has to update that state before it logs the step. `unlockType` goes out twice:
  // here through GetUnlockType2, and below through GetUnlockType under another key.
  data.Append({{C::KEY_SONG_DIFFICULTY, difficulty},
               {C::KEY_SONG_PLACEMENT, Play().songStartPlacementCur},
               {C::KEY_UNLOCK_TYPE, C::GetUnlockType2(unlockType)},
               {C::KEY_SONG_TAB, Play().selectedTabName}});
  // For a start or a click these are the session count and the unique-song value; for a play, the
  // song mode alone.
  data.Append(details);
  data.Set(C::SL2_PARA_UNLOCK, C::GetUnlockType(unlockType));
  // Tests whether an id is present, not its value: an id of 0 is still sent, while a missing one
  // leaves the key out of the event altogether.
  if (songDataID) data.Set(C::SL2_PARA_NO, *songDataID);
  AnalyticService::Send(eventName, data);
}

// Accepts any type that has these ten members, which is how the start and result records share it
// without a common base. Renaming a member in either record means changing it in the other and
// here.
template <class LogData>
EventData PlayStart(const LogData& logData) {
  // `unlock` is passed on as the record holds it, without GetUnlockType, so whoever fills the
  // record must already have put it in its final form.
  return {{C::KEY_SONG_ID, logData.song_id},
          {C::KEY_SONG_NAME, logData.song_name},
          {C::SL2_PARA_TYPE_SONG, logData.type_song},
          {C::SL2_PARA_ITEM_SOURCE, logData.item_source},
          {C::SL2_PARA_UNLOCK, logData.unlock},
          {C::KEY_PLAY_TYPE, logData.play_type},
          {C::KEY_CURRENT_COUNT, logData.current_count},
          {C::KEY_ACCUMULATED_COUNT, logData.accumulated_count},
          {C::KEY_SONG_DIFFICULTY, logData.song_difficulty},
          {C::KEY_SONG_MODE, logData.song_mode}};
}

// Describes the connection at the time of the call, as text for the loading event.
const char* InternetStatus() {
  switch (Device::Current().reachability) {
    case Reachability::None: return "Offline";
    case Reachability::Carrier: return "DataNetwork";
    case Reachability::LocalNetwork: return "Wifi";
  }
  // Reached only if the device reports a value outside the three cases; the status is then sent as
  // empty text. With no default case, a compiler can still warn when an enumerator is added but
  // not handled.
  return "";
}

}  // namespace

// Hands over 13 key-value pairs, or 14 with an id: six from SongChoice, four common to the steps,
// two details, the unlock type and the optional id.
void GameAnalyticEvents::LogSongStart(Text screenName, Text songId, Text songName, int unlockType,
                                      std::optional<Id> songDataID, Text songType, std::int64_t level,
                                      Text itemSource, Text song_difficulty, int sessionCount,
                                      Text uniqueParam) {
  SendSongStep(C::SL2_EVENT_SONG_START, SongChoice(screenName, songId, songName, songType, level, itemSource),
               song_difficulty, unlockType, songDataID,
               {{C::KEY_SESSION_COUNT, sessionCount}, {C::KEY_UNIQUE_SONG, uniqueParam}});
}

// Has no session count or unique-song value, so it passes 12 pairs, or 13 with an id. The mode
// comes from the shared play state and must be set there before the play is logged.
void GameAnalyticEvents::LogSongPlay(Text screenName, Text songId, Text songName, int unlockType,
                                     std::optional<Id> songDataID, Text songType, std::int64_t level,
                                     Text itemSource, Text song_difficulty) {
  SendSongStep(C::SL2_EVENT_SONG_PLAY, SongChoice(screenName, songId, songName, songType, level, itemSource),
               song_difficulty, unlockType, songDataID, {{C::KEY_SONG_MODE, Play().songModeCur}});
}

// Sends the same set of keys as LogSongStart, but takes `level` as text, and its last two
// parameters come in the opposite order: the unique-song value first, then the session count.
void GameAnalyticEvents::LogSongClick(Text screenName, Text songId, Text songName, int unlockType,
                                      std::optional<Id> songDataID, Text songType, Text level,
                                      Text itemSource, Text song_difficulty, Text uniqueParam,
                                      int sessionCount) {
  SendSongStep(C::SL2_EVENT_SONG_CLICK, SongChoice(screenName, songId, songName, songType, level, itemSource),
               song_difficulty, unlockType, songDataID,
               {{C::KEY_SESSION_COUNT, sessionCount}, {C::KEY_UNIQUE_SONG, uniqueParam}});
}

// Lists its fields itself instead of going through SendSongStep, since it has no screen or item
// source and its id is mandatory. A field added to the common steps therefore has to be added here
// as well if the end should carry it.
void GameAnalyticEvents::LogSongEnd(Text songId, Text songName, Id songDataID, int unlockType, Text typeSong,
                                    Text level, float time_played, Text song_difficulty, bool isFullCombo,
                                    int star, int count_hitline, int count_miss, int count_slash,
                                    int total_hitline, Text uniqueParam, int sessionCount) {
  // The id is turned into text, so 7 goes out as "7", whereas SendSongStep passes the id on
  // unconverted. Placement, mode and tab are those in the play state now, so they must still
  // describe the finished song when this is called.
  AnalyticService::Send(C::SL2_EVENT_SONG_END, {{C::KEY_SONG_ID, songId},
                                                {C::KEY_SONG_NAME, songName},
                                                {C::SL2_PARA_NO, std::to_string(songDataID)},
                                                {C::SL2_PARA_TYPE_SONG, typeSong},
                                                {C::KEY_SONG_DIFFICULTY, song_difficulty},
                                                {C::SL2_PARA_UNLOCK, C::GetUnlockType(unlockType)},
                                                {C::SL2_PARA_LEVEL, level},
                                                {C::KEY_PLAY_TIME, time_played},
                                                {C::KEY_SONG_PLACEMENT, Play().songStartPlacementCur},
                                                {C::KEY_UNLOCK_TYPE, C::GetUnlockType2(unlockType)},
                                                {C::KEY_SONG_MODE, Play().songModeCur},
                                                {"full_combo", isFullCombo},
                                                {C::KEY_STAR, star},
                                                {C::KEY_SONG_TAB, Play().selectedTabName},
                                                {C::count_hitline, count_hitline},
                                                {C::count_miss, count_miss},
                                                {C::count_slash, count_slash},
                                                {C::total_hitline, total_hitline},
                                                {C::KEY_SESSION_COUNT, sessionCount},
                                                {C::KEY_UNIQUE_SONG, uniqueParam}});
}

// Carries the screen, the song and the unlock type, but no difficulty, placement or tab. It
// therefore does not read the play state and can be logged before a song has been set up there.
void GameAnalyticEvents::LogGameModeClick(Text screenName, Text songId, Text songName, int unlockType,
                                          std::optional<Id> songDataID, Text songType, Text level,
                                          Text itemSource) {
  EventData data = SongChoice(screenName, songId, songName, songType, level, itemSource);
  data.Set(C::SL2_PARA_UNLOCK, C::GetUnlockType(unlockType));
  if (songDataID) data.Set(C::SL2_PARA_NO, *songDataID);
  AnalyticService::Send(C::EVENT_GAME_MODE_CLICK, data);
}

// Has no screen, so it starts from Song. The response time is sent in whatever unit the caller
// uses, as nothing here converts it.
void GameAnalyticEvents::LogSongAP(Text songId, Text songName, int unlockType, std::optional<int> songDataID,
                                   Text songType, int level, float responseTime, Text itemSource) {
  EventData data = Song(songId, songName, songType, level, itemSource);
  data.Append(
      {{C::SL2_PARA_RESPONSE_TIME, responseTime}, {C::SL2_PARA_UNLOCK, C::GetUnlockType(unlockType)}});
  if (songDataID) data.Set(C::SL2_PARA_NO, *songDataID);
  AnalyticService::Send(C::SL2_EVENT_SONG_AP, data);
}

// Two fields are fixed whatever the arguments: the level is the text "1", and the unique-song
// value is VALUE_OLD_SONG. The id is a plain int, so it cannot be left out as it can for a start.
void GameAnalyticEvents::LogSongReplay(Text songId, Text songName, int songDataID, int unlockType,
                                       Text difficulty, int sessionCount) {
  AnalyticService::Send(C::SL2_EVENT_SONG_REPLAY, {{C::KEY_SONG_ID, songId},
                                                   {C::KEY_SONG_NAME, songName},
                                                   {C::SL2_PARA_NO, songDataID},
                                                   {C::SL2_PARA_UNLOCK, C::GetUnlockType(unlockType)},
                                                   {C::SL2_PARA_LEVEL, "1"},
                                                   {C::KEY_SONG_TAB, Play().selectedTabName},
                                                   {C::KEY_SONG_DIFFICULTY, difficulty},
                                                   {C::KEY_UNLOCK_TYPE, C::GetUnlockType2(unlockType)},
                                                   {C::KEY_SONG_PLACEMENT, Play().songStartPlacementCur},
                                                   {C::KEY_SESSION_COUNT, sessionCount},
                                                   {C::KEY_UNIQUE_SONG, C::VALUE_OLD_SONG}});
}

// Built from the arguments alone, without screen, item source or play state. The level is a number
// here, unlike the text that a replay sends.
void GameAnalyticEvents::LogSongImpression(Text songId, Text songName, int songDataID, Text typeSong,
                                           int level, int unlockType) {
  AnalyticService::Send(C::SL2_EVENT_SONG_IMPRESSION, {{C::KEY_SONG_ID, songId},
                                                       {C::KEY_SONG_NAME, songName},
                                                       {C::SL2_PARA_NO, songDataID},
                                                       {C::SL2_PARA_TYPE_SONG, typeSong},
                                                       {C::SL2_PARA_LEVEL, level},
                                                       {C::SL2_PARA_UNLOCK, C::GetUnlockType(unlockType)}});
}

// The pair to LogSongSuggestShow: both mark the song with kSuggestion as its item source, and the
// click adds the screen. Neither carries the song's data id.
void GameAnalyticEvents::LogSongSuggestClick(Text screenName, Text songId, Text songName, Text typeSong,
                                             int unlockType, int level) {
  EventData data = SongChoice(screenName, songId, songName, typeSong, level, kSuggestion);
  data.Set(C::SL2_PARA_UNLOCK, C::GetUnlockType(unlockType));
  AnalyticService::Send(C::SL2_EVENT_SONG_SUGGEST_CLICK, data);
}

// Starts from Song, not SongChoice, because the caller gives no screen; otherwise its fields match
// those of the click.
void GameAnalyticEvents::LogSongSuggestShow(Text songId, Text songName, Text typeSong, int unlockType,
                                            int level) {
  EventData data = Song(songId, songName, typeSong, level, kSuggestion);
  data.Set(C::SL2_PARA_UNLOCK, C::GetUnlockType(unlockType));
  AnalyticService::Send(C::SL2_EVENT_SONG_SUGGEST_SHOW, data);
}

// Takes the same route as LogSongAP without the response time: Song's five fields, the unlock
// type, and the id if there is one.
void GameAnalyticEvents::LogSongContinueImpression(Text songId, Text songName, int unlockType,
                                                   std::optional<int> songDataID, Text songType, int level,
                                                   Text itemSource) {
  EventData data = Song(songId, songName, songType, level, itemSource);
  data.Set(C::SL2_PARA_UNLOCK, C::GetUnlockType(unlockType));
  if (songDataID) data.Set(C::SL2_PARA_NO, *songDataID);
  AnalyticService::Send(C::SL2_EVENT_CONTINUE_IMPRESSION, data);
}

// Does not check that the stars were earned; the caller must call it only then. The song is
// identified by name alone.
void GameAnalyticEvents::LogSongPlayAllStar(Text songName, float play_time) {
  AnalyticService::Send(
      C::EVENT_SONG_PLAY_ALLSTAR,
      {{C::KEY_SONG_NAME, songName}, {C::KEY_STAR, kAllStars}, {C::KEY_PLAY_TIME, play_time}});
}

// Placement, unlock type and mode arrive as finished text and are sent untouched, where
// LogSongStart reads the placement from the play state and converts the unlock type itself. The
// caller has to supply values in the form the event should show.
void GameAnalyticEvents::LogNewSongStart(Text lastSongName, float lastSongDuration, Text song_name,
                                         Text placement, Text unlock_type, Text difficulty, Text song_mode) {
  AnalyticService::Send(C::EVENT_NEW_SONG_START, {{C::KEY_LAST_SONG_NAME, lastSongName},
                                                  {C::KEY_LAST_SONG_DURATION, lastSongDuration},
                                                  {C::KEY_SONG_NAME, song_name},
                                                  {C::KEY_SONG_PLACEMENT, placement},
                                                  {C::KEY_UNLOCK_TYPE, unlock_type},
                                                  {C::KEY_SONG_DIFFICULTY, difficulty},
                                                  {C::KEY_SONG_MODE, song_mode}});
}

// Sends the id as text, in the same way as LogSongEnd.
void GameAnalyticEvents::LogVariant_C_of_ABTest_Endless(Id songid, Text mode_select) {
  AnalyticService::Send(C::EVENT_ABTEST_ENDLESS, {{C::KEY_SONG_ID, std::to_string(songid)},
                                                  {C::KEY_MODE_ENDLESS_SELECT, mode_select}});
}

void GameAnalyticEvents::LogMEStart(const MEStartLogData& logData) {
  AnalyticService::Send(C::EVENT_ME_START, PlayStart(logData));
}

// Begins with the ten fields of LogMEStart and adds eight for the outcome, so a result can be
// compared with its start field by field.
void GameAnalyticEvents::LogMEResult(const MEResultLogData& logData) {
  EventData data = PlayStart(logData);
  data.Append({{C::SL2_PARA_PROGRESS, logData.progress},
               {C::SL2_PARA_SCORE, logData.score},
               {C::SL2_PARA_PLAYTIME, logData.playtime},
               {C::SL2_PARA_NOTE_MIDI, logData.note_midi},
               {C::SL2_PARA_PLAYTIME_MIDI, logData.playtime_midi},
               {C::KEY_CURRENCY, logData.currency},
               {C::SL2_PARA_TYPE_CURRENCY, logData.type_currency},
               {C::KEY_REVIVE_COUNT, logData.revive_count}});
  AnalyticService::Send(C::EVENT_ME_RESULT, data);
}

// The connection is read when the result is logged, not when loading began, so it may differ from
// the one the loading used.
void GameAnalyticEvents::LogLoadingResult(GameAnalyticConstants::LoadingType loadingType, Text songID,
                                          float time, Text result, Text errorID) {
  EventData data{{C::KEY_LOADING_TYPE, loadingType},
                 {C::KEY_SONG_ID, songID},
                 {C::KEY_TIME, time},
                 {C::KEY_INTERNET_STATUS, InternetStatus()},
                 {C::KEY_RESULT, result}};
  // Empty text means no error, and the key is then left out. This does not look at `result`, so an
  // error id given with any result is sent.
  if (!errorID.empty()) data.Set(C::KEY_ERROR_ID, errorID);
  AnalyticService::Send(C::EVENT_FN_LOADING_RESULT, data);
}
