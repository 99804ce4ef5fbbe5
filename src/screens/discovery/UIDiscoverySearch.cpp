/*
 * Turns the typed text into rows of artists and songs, or shows the recent searches when the text
 * is blank. Both cases fill the same two result lists and end in ShowRows, which decides the rows
 * ahead of the songs; OnGetItemByIndex then relies on that layout. Init has to come first, because
 * it builds the index that both cases read.
 */
#include "screens/discovery/UIDiscoverySearch.h"

#include "engine/core/Strings.h"
#include "engine/ui/TextField.h"
#include "framework/startup/GSystem.h"
#include "screens/discovery/DiscoverySections.h"
#include "screens/discovery/SongCells.h"
#include "services/analytics/GameAnalyticEvents.h"

namespace {
constexpr float kTypingPause = 0.66f;
constexpr std::size_t kSongsPreparedPerFrame = 500;
}  // namespace

void UIDiscoverySearch::Init() {
  // Later calls leave at once, so the text and the results survive when the screen is switched on
  // again.
  if (std::exchange(isInit, true)) return;
  originalDataList = SongQueries::All();
  index_ = SongSearchIndex(originalDataList);
  SearchClear();
}

// A catalogue of 1,200 songs is ready after three frames: 500, 500 and 200. Before Init the index
// is empty and this does nothing.
void UIDiscoverySearch::OnFrame() { index_.Prepare(kSongsPreparedPerFrame); }

// Each call drops the search that is still waiting, so one search runs 0.66 seconds after the last
// edit. The loading image stays on until DelaySearch ends.
void UIDiscoverySearch::OnEnd_Edit_Search() {
  LoadingImgSet(true);
  pendingSearch_.Stop();
  pendingSearch_ = DelayedCall(*this, kTypingPause, [this] { DelaySearch(); });
}

void UIDiscoverySearch::DelaySearch() {
  const std::string key = Strings::ToLower(inputField->Text());
  const bool found = OnEnd_Edit_Search(key);
  GameAnalyticEvents::LogSongSearchSelect(key, found, "");
  txt_noResultFound->SetActive(!found);
  LoadingImgSet(false);
}

bool UIDiscoverySearch::OnEnd_Edit_Search(std::string_view searchKey) {
  if (Strings::Trim(searchKey).empty()) {
    SearchClear();
    // Blank text counts as found, which keeps the no-result note hidden over the recent list.
    return true;
  }
  isSearching = true;
  searchList_Song = index_.FindSongs(searchKey);
  searchList_Artist = index_.FindArtists(searchKey);
  ShowRows();
  return !searchList_Song.empty() || !searchList_Artist.empty();
}

void UIDiscoverySearch::SearchClear() {
  isSearching = false;
  LoadingImgSet(false);
  RecentlyList();
}

// Keeps the profile's order, and leaves out songs that the catalogue no longer has and singers
// that ArtistNamed can't match.
void UIDiscoverySearch::RecentlyList() {
  const UserData& profile = *GSystem::instance()->userData;
  searchList_Song.clear();
  for (const std::int64_t id : profile.searchSongRecentlyList) {
    if (SongRecord song = SongQueries::WithId(id)) searchList_Song.push_back(song);
  }
  searchList_Artist.clear();
  for (const std::string& singer : profile.searchArtistRecentlyList) {
    if (SongRecord artist = index_.ArtistNamed(singer)) searchList_Artist.push_back(artist);
  }
  ShowRows();
}

// The artists share one row, however many they are. A search with artists and 10 songs has 3
// leading rows and 13 items; without artists it has no header, and the songs start at row 0.
void UIDiscoverySearch::ShowRows() {
  const bool hasArtists = !searchList_Artist.empty(), hasSongs = !searchList_Song.empty();
  leadingRows_.clear();
  if (isSearching && hasArtists) leadingRows_.push_back(kArtistHeader);
  if (!isSearching && (hasArtists || hasSongs)) leadingRows_.push_back(kRecentHeader);
  if (hasArtists) leadingRows_.push_back(kArtistRow);
  if (isSearching && hasArtists && hasSongs) leadingRows_.push_back(kSongHeader);

  SetItemCount(int(leadingRows_.size() + searchList_Song.size()), true);
  // Outside a search any result brings the recent header, so no leading rows means that nothing
  // recent is left to show.
  if (emptyNote) emptyNote->SetActive(!isSearching && leadingRows_.empty());
}

SceneObject* UIDiscoverySearch::OnGetItemByIndex(ListView& list, int index) {
  const int firstSongRow = int(leadingRows_.size());
  // Row 5 after 3 leading rows is song 2. A negative index also goes this way, and NewCell answers
  // it with null.
  if (index < 0 || index >= firstSongRow) {
    // The search has no placement of its own: its songs report the one that play starts with.
    return UIDiscoveryItemBase::NewCell(list, UIDiscoveryItemRow::kTemplateName, searchList_Song,
                                        index - firstSongRow, SongStartPlacement::songlist);
  }
  SceneObject& row = list.NewCell(leadingRows_[index]);
  if (auto* artists = row.Get<UIDiscoveryArtist>()) {
    // This placement is what UIDiscoveryItemArtist::OnClick takes as a sign of a search.
    artists->SetData(searchList_Artist, SongStartPlacement::discover_artists);
  }
  return &row;
}

REGISTER_COMPONENT(UIDiscoverySearch);
