/*
 * Takes a song from a press to the load of its level. Choose picks the route by the lock state,
 * the unlock methods change and save the profile, and all routes end in StartSong, which records
 * the play and hands over to StartLevelDelay. The running routine and the awaited video together
 * act as the lock that keeps a second song out, so a new route has to test IsBusy and keep its
 * routine in starting_.
 */
#include "screens/discovery/SongStarter.h"

#include "engine/core/EnumName.h"
#include "engine/device/Device.h"
#include "framework/GUI.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/GSystem.h"
#include "framework/utils/Development.h"
#include "framework/utils/Numbers.h"
#include "gameplay/level/UnlockType.h"
#include "gameplay/play/GamePlayConstant.h"
#include "screens/core/UIDialogPopup.h"
#include "services/ads/AdHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/GameAnalyticEvents.h"

namespace {

constexpr float kDimSeconds = 0.5f, kVideoDelay = 0.01f;

UserData& Profile() { return *GSystem::instance()->userData; }

// The catalogue counts difficulties from 1 and GameMode from 0, so 2 gives the name of
// GameMode(1). A value outside 1 to 3, such as 4, is reported as the number itself.
std::string DifficultyName(int difficulty) {
  if (difficulty < 1 || difficulty > 3) return std::to_string(difficulty);
  return std::string(EnumName(GameMode(difficulty - 1)));
}

// Takes the previous song from the front of the recent list and treats a song without session data
// as new. StartSong therefore has to call it before it enters the new song in the profile.
void ReportStart(const SongDataData& song, SongStartPlacement placement) {
  const UserData& profile = Profile();
  if (profile.sessionCount == 1) {
    AnalyticService::Send(GameAnalyticConstants::EVENT_FN_SONG_CLICK_ALL, nullptr, ANALYTIC_MODULE::CLOUD);
  }
  if (profile.FindSessionData(song.ID) || profile.recentlySongList.empty()) return;

  const std::int64_t lastId = profile.recentlySongList.front();
  const SongRecord lastSong = SongQueries::WithId(lastId);
  const SessionData* lastRecord = profile.FindSessionData(lastId);
  // The previous song may have left the catalogue or have no record, and is then reported with an
  // empty name or a duration of 0.
  GameAnalyticEvents::LogNewSongStart(
      lastSong ? lastSong->songName : "", lastRecord ? lastRecord->duration : 0, song.songName,
      std::string(EnumName(placement)), GameAnalyticConstants::GetUnlockType2(song.unlockType),
      DifficultyName(song.Difficulty), std::string(EnumName(GamePlayConstant::Instance()->songModeCur)));
}

void HideMenus() {
  GUIManager& screens = *GUIManager::instance();
  // Tells whether the screen was shown, so that the second result screen is tried just when the
  // first was not there.
  const auto hideIfShown = [&](int screen) {
    const bool shown = screens.IsShowed(screen);
    if (shown) screens.HideGUI(screen);
    return shown;
  };
  screens.HideGUI(GUIName::GUI_UIMainMenuHandler);
  if (!hideIfShown(GUIName::GUI_UIResultHandler)) hideIfShown(GUIName::GUI_UIResult_NewStarConditionHandler);
  hideIfShown(GUIName::GUI_UILeaderboardHandler);
  hideIfShown(GUIName::GUI_UISongSuggestHandler);
}

}  // namespace

bool SongStarter::IsPlayable(const SongDataData& song) {
  return UnlockType(song.unlockType) == UnlockType::FREE || Profile().IsSongUnlocked(song.ID);
}

// Covers the stages of a start in turn: the routine that leads to the level, the wait for a video,
// and a reward video that is still open after that wait has ended.
bool SongStarter::IsBusy() const {
  const AdHelper* ads = AdHelper::Instance();
  return starting_.IsRunning() || video_.IsWaiting() || (ads && ads->IsRewardVideoOpen());
}

// A locked song with an unlock type other than diamonds or video falls through, and the press has
// no effect.
void SongStarter::Choose(SongRecord song, SongStartPlacement placement) {
  if (IsPlayable(*song)) {
    Start(song, placement);
  } else if (UnlockType(song->unlockType) == UnlockType::UNLOCK_BY_COIN) {
    UnlockWithDiamonds(song, placement);
  } else if (UnlockType(song->unlockType) == UnlockType::UNLOCK_BY_ADS) {
    UnlockWithVideo(song, placement);
  }
}

void SongStarter::UnlockWithDiamonds(SongRecord song, SongStartPlacement placement) {
  if (IsBusy()) return;
  UserData& profile = Profile();
  // A negative price counts as 0, so that an unlock can't add diamonds. A balance equal to the
  // price is enough: 50 diamonds pay for a song at 50 and leave 0.
  const int price = std::max(song->coinToUnlock, 0);
  if (profile.curDiamond() < price) return UIDialogPopup::Tell("Not_enough_diamonds", "Not enough diamonds.");
  profile.SetCurDiamond(profile.curDiamond() - price);
  profile.UnlockSong(song->ID);
  GSystem::instance()->SaveUserData();
  starting_ = StartRoutine(StartAfterPurchase(song, placement));
}

Routine SongStarter::StartAfterPurchase(SongRecord song, SongStartPlacement placement) {
  co_await NextFrame();
  // Reset before StartSong, which counts this start again.
  Profile().numSessionToOpenSuggestPopup = 0;
  co_await StartSong(song, placement);
}

void SongStarter::UnlockWithVideo(SongRecord song, SongStartPlacement placement) {
  if (IsBusy()) return;
  if (Device::Current().reachability == Reachability::None) {
    return UIDialogPopup::Tell("Error_Check_internet_connection", "Error. Check internet connection!.");
  }
  // The callback captures the song pointer by value, so the record outlives the cell and the
  // catalogue's own list while the video runs.
  video_.Start(*this, {.onWatched = Bind(*this, [=, this] { OnCompleteVideoAds(song, placement); }),
                       .onFailed = [] { Development::Log("Ads reward failed"); },
                       .delay = kVideoDelay});
}

// The unlock is granted and saved first, whether or not a start follows. The flag isAdSongClick
// then tells StartSong to leave the count of songs without ads at the 0 set here.
void SongStarter::OnCompleteVideoAds(SongRecord song, SongStartPlacement placement) {
  Development::Log("Ads reward success");
  UserData& profile = Profile();
  profile.UnlockSong(song->ID);
  VideoWait::CountWatchedVideo();
  profile.isAdSongClick = true;
  profile.consecutiveSongCountWithoutAds = 0;
  GSystem::instance()->SaveUserData();
  profile.numSessionToOpenSuggestPopup = 0;
  // A video that opens after its time-out may find the player in another song.
  const bool isBrowsing = GUIManager::instance()->IsShowed(GUIName::GUI_UIDiscoveryHandler);
  // Tests the routine alone, because IsBusy also counts the video, which may still be open when
  // this runs.
  if (isBrowsing && !starting_.IsRunning()) starting_ = StartRoutine(StartSong(song, placement));
}

void SongStarter::Start(SongRecord song, SongStartPlacement placement) {
  if (!IsBusy()) starting_ = StartRoutine(StartSong(song, placement));
}

Routine SongStarter::StartSong(SongRecord song, SongStartPlacement placement) {
  UserData& profile = Profile();
  GamePlayConstant::Instance()->songStartPlacementCur = placement;
  CountUp(profile.numSessionToOpenSuggestPopup);
  ReportStart(*song, placement);
  GUIManager::instance()->ShowGUI(GUIName::GUI_UILoadingHandler);
  // Reads and clears the flag in one step, so one watched video spares a single start from being
  // counted.
  if (!std::exchange(profile.isAdSongClick, false)) CountUp(profile.consecutiveSongCountWithoutAds);

  GSystem::instance()->sessionSongData = song;
  profile.curSessionData = std::make_shared<SessionData>();
  profile.curSessionData->songID = song->ID;
  profile.SaveIdOfSongPlayed(song->ID);
  profile.AddSongIDToRecently(song->ID);
  co_await StartLevelDelay();
}

Routine SongStarter::StartLevelDelay() {
  SoundManager::instance()->DimSound(kDimSeconds);
  // The wait is as long as the dimming, so the level is loaded once the sound has had its full
  // half second to fade.
  co_await Seconds(kDimSeconds);
  Scene::Current().Load("MainGame");
  HideMenus();
}

REGISTER_COMPONENT(SongStarter);
