/*
 * Chooses the songs of the discovery sections. The Init methods here gather records, keep them in
 * originalDataList and end in ShowList. The flag isInit makes a repeated call do nothing, except
 * for the favourites, which are looked up anew. The made-for-you songs are collected over several
 * frames, so their flag is set at the end and a routine handle guards the time until then.
 */
#include "screens/discovery/DiscoverySections.h"

#include <unordered_set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "framework/startup/GSystem.h"
#include "screens/discovery/DiscoveryPages.h"
#include "screens/discovery/UIDiscovery.h"
#include "services/analytics/GameAnalyticEvents.h"

namespace {

constexpr std::ptrdiff_t kPopularCount = 31, kRotatedArtists = 10;
constexpr int kSongsPerFrame = 200;

int DayOfMonth() {
  const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(Time::LocalNow()));
  return int(unsigned(today.day()));
}

}  // namespace

void UIDiscoveryPopularSong::Init() {
  if (std::exchange(isInit, true)) return;
  const SongList& songs = SongQueries::All();
  // The minimum keeps the end inside a catalogue of fewer than 31 songs.
  originalDataList.assign(songs.begin(), songs.begin() + std::min(kPopularCount, std::ssize(songs)));
  ShowList(false);
}

void UIDiscoveryMadeForYou::Init() {
  // While Collect waits between frames isInit is still false, so the handle is what stops a second
  // collection from starting beside the first.
  if (!isInit && !collecting_.IsRunning()) collecting_ = StartRoutine(Collect());
}

std::string_view UIDiscoveryMadeForYou::GenreOfTheDay() {
  const int today = DayOfMonth();
  int index = Preferences::GetInt(CURRENT_GENRE_PREF, 0);
  // The stored draw holds while the day of the month stays the same. With nothing stored the day
  // reads as -1, which no day equals, so the first call draws. An index that does not fit the list
  // also leads to a new draw.
  if (Preferences::GetInt(CURRENT_DAY_PREF, -1) != today || index < 0 || index >= std::ssize(genreList)) {
    index = Random::Int(0, int(genreList.size()));
    Preferences::SetInt(CURRENT_GENRE_PREF, index);
    Preferences::SetInt(CURRENT_DAY_PREF, today);
  }
  return genreList[index];
}

Routine UIDiscoveryMadeForYou::Collect() {
  // A run that was cut short leaves songs behind with isInit still false, so each run begins with
  // an empty list.
  originalDataList.clear();
  SetItemCount(0, false);
  const std::string_view genre = GenreOfTheDay();
  // A copy: the catalogue may be replaced between two frames.
  const SongList songs = SongQueries::All();  // NOLINT(performance-unnecessary-copy-initialization)
  int examined = 0;
  for (const SongRecord& song : songs) {
    if (song->HasGenre(genre)) originalDataList.push_back(song);
    // Counts the songs examined, not those found: 450 songs mean a wait after 200 and after 400,
    // and the last 50 run straight on to ShowList.
    if (++examined % kSongsPerFrame != 0) continue;
    LoadingImgSet(false);
    // Shows what has been found so far before giving up the frame.
    SetItemCount(int(originalDataList.size()), false);
    co_await NextFrame();
  }
  ShowList(false);
  isInit = true;
}

void UIDiscoveryArtist::Init() {
  if (std::exchange(isInit, true)) return;
  std::unordered_set<std::string_view> singers;
  for (const SongRecord& song : SongQueries::All()) {
    // The insertion succeeds only for a singer not seen yet, so the first song in the catalogue
    // stands for its singer.
    if (singers.insert(song->singer).second) originalDataList.push_back(song);
  }
  // The first ten swap their halves: 0 to 9 become 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, and the rest
  // stay. The check keeps the rotated range inside the list.
  if (std::ssize(originalDataList) > kRotatedArtists) {
    const auto first = originalDataList.begin();
    std::rotate(first, first + kRotatedArtists / 2, first + kRotatedArtists);
  }
  ShowList(false);
}

void UIDiscoveryArtist::SetData(const SongList& artists, SongStartPlacement newPlacement) {
  originalDataList = artists;
  placement = newPlacement;
  ShowList(true);
}

void UIDiscoveryArtist::OnClick_SeeAll() {
  UIDiscoveryArtistScreen& page = *UIDiscovery::Find()->uiDiscoveryArtistScreen;
  page.Show(originalDataList, LocalizedTitle());
  // Set at every opening, since closing the page uses the key up.
  page.SetStringBackEvent(kind_.analyticsKey);
  GameAnalyticEvents::LogSeeMoreClick(kind_.analyticsKey);
}

void UIDiscoveryRecentlyPlayed::Init() {
  if (std::exchange(isInit, true)) return;
  originalDataList = SongQueries::WithIds(GSystem::instance()->userData->recentlySongList);
  ShowList(true);
}

void UIDiscoveryFavorite::Init() {
  // No isInit guard here: the favourites can change between two calls.
  originalDataList = SongQueries::WithIds(GSystem::instance()->userData->favouritedSongIDs);
  ShowList(true);
}

void UIDiscoveryGenres::OnClick_SeeAll() {
  UIDiscovery::Find()->UIDiscoveryGenresScreen->Show(LocalizedTitle());
  GameAnalyticEvents::LogSeeMoreClick("genres");
}

void UIDiscoveryGenres::OnClick_ItemGenre(std::string_view genreType) {
  originalDataList = UIDiscovery::Find()->OpenGenre(genreType);
  GameAnalyticEvents::LogGenresClick("genres");
}

REGISTER_COMPONENT(UIDiscoveryPopularSong);
REGISTER_COMPONENT(UIDiscoveryMadeForYou);
REGISTER_COMPONENT(UIDiscoveryArtist);
REGISTER_COMPONENT(UIDiscoveryRecentlyPlayed);
REGISTER_COMPONENT(UIDiscoveryFavorite);
REGISTER_COMPONENT(UIDiscoveryGenres);
REGISTER_COMPONENT(UIDiscoveryPromotionBanner);
