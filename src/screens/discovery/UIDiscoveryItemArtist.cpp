/*
 * Presents an artist by way of one song record: the shown name comes from its singer text, and a
 * press gathers the songs that contain that name and opens them as a list. The same cell serves
 * the search and the artist rows, and its placement tells the two apart.
 */
#include "screens/discovery/UIDiscoveryItemArtist.h"

#include "framework/startup/GSystem.h"
#include "screens/discovery/UIDiscovery.h"
#include "services/analytics/GameAnalyticEvents.h"

void UIDiscoveryItemArtist::SetData(SongRecord data, SongStartPlacement newPlacement) {
  UIDiscoveryItemBase::SetData(std::move(data), newPlacement);
  refineNameOfSinger = SongQueries::ShownSinger(songData->singer);
  Object().name = refineNameOfSinger;
  Set_SingerName(refineNameOfSinger);
  Set_AvatarSinger(songData->singer, -1);
}

void UIDiscoveryItemArtist::OnClick() {
  const bool countsAsSearch = placement == SongStartPlacement::discover_artists;
  if (countsAsSearch) {
    // Stores the full singer text, not the shown name, because SongSearchIndex::ArtistNamed
    // compares it exactly.
    GSystem::instance()->userData->RecentlySearch_Artist(songData->singer);
    GSystem::instance()->SaveUserData();
  }
  GameAnalyticEvents::LogArtistClick(countsAsSearch ? "search" : "artists");

  originalDataList = SongQueries::OfSinger(refineNameOfSinger);
  if (originalDataList.empty()) return;
  UIDiscovery::Find()->OpenSongList(refineNameOfSinger, originalDataList,
                                    SongStartPlacement::discover_artists, "artists");
}

// Sets each cell on or off, since a reused row may hold the state of another. The row needs three
// cells even for fewer artists, as at() throws on a missing one.
void UIDiscoveryArtist3PrefabItem::SetData(const Data3Artist& row) {
  std::size_t slot = 0;
  for (const SongRecord& artist : {row.songData1, row.songData2, row.songData3}) {
    UIDiscoveryItemArtist& cell = *listItemArtist.at(slot++);
    cell.Object().SetActive(artist != nullptr);
    if (artist) cell.SetData(artist, SongStartPlacement::discover);
  }
}

REGISTER_COMPONENT(UIDiscoveryItemArtist);
REGISTER_COMPONENT(UIDiscoveryArtist3PrefabItem);
