/*
 * Shows a collection as one list with an optional favourites filter. A show that brings a
 * collection resets the filter, names the last song, fills the list and then scrolls, in that
 * order, because the scroll searches the songs now shown. originalSongDataList stays unfiltered,
 * so each filter change starts again from the full collection.
 */
#include "screens/discovery/UICategory.h"

#include <algorithm>

#include "catalogue/tables/SongDataCollection.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Toggle.h"
#include "framework/startup/GSystem.h"
#include "screens/discovery/DiscoveryPages.h"

bool UICategoryHandler::Show(const GUIParams& parameters) {
  // The view's own show comes through here as well, and must keep the place that it has scrolled to.
  if (status != GUIStatus::Invalid && status != GUIStatus::Showing && gui)
    GetGUI<UICategory>()->UpdateSongList();
  return GUIHandlerBase::Show(parameters);
}

bool UICategory::Show(const GUIParams& parameters) {
  if (const auto songs = parameters.Get<std::shared_ptr<SongDataCollection>>(0)) GenerateItem(*songs);
  return GUIBase::Show(parameters);
}

void UICategory::GenerateItem(const SongDataCollection& songs) {
  originalSongDataList = songs.records;
  favouritesOnly_ = false;
  // Set silently, so that the toggle doesn't call Filter and fill the list a second time.
  toggleAll->SetOnSilently(true);
  NameLastSong();
  UpdateSongList();
  ScrollToLastSong();
}

void UICategory::NameLastSong() {
  const std::int64_t playedId = GSystem::instance()->userData->curSessionData->songID;
  // A negative id means that no song was played. That case and an id unknown to the catalogue both
  // fall back to the first song of the collection.
  SongRecord song = playedId >= 0 ? SongQueries::WithId(playedId) : nullptr;
  if (!song && !originalSongDataList.empty()) song = originalSongDataList.front();
  if (!song) return;
  lastSongID = song->ID;
  lastSongName = song->songName;
  lastSongNameText->SetText(lastSongName);
}

void UICategory::ScrollToLastSong() {
  const SongList& shown = songList->songDataList;
  const auto last =
      std::ranges::find_if(shown, [&](const auto& song) { return song && song->ID == lastSongID; });
  // Aims one row above the song: index 5 moves to 4. The first song and a song that isn't shown
  // both give -1.
  songList->loopListView->MoveTo(last == shown.end() ? -1 : int(last - shown.begin()) - 1);
}

void UICategory::UpdateSongList() {
  SongList shown = originalSongDataList;
  if (favouritesOnly_) {
    const UserData& profile = *GSystem::instance()->userData;
    std::erase_if(shown, [&](const SongRecord& song) { return !song || !profile.isFavourite(song->ID); });
  }
  songList->Init(std::move(shown), SongStartPlacement::songlist);
}

void UICategory::Filter(bool apply, bool favouritesOnly) {
  // The toggle that goes off is ignored, so a switch from one to the other fills the list once.
  if (!apply) return;
  favouritesOnly_ = favouritesOnly;
  UpdateSongList();
}

REGISTER_COMPONENT(UICategory);
REGISTER_COMPONENT(UICategoryHandler);
