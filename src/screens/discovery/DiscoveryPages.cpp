/*
 * Opens, fills and closes the pages over the discovery sections. Showing a page switches it on and
 * sets its title; the song and artist pages then hand their records to a list view, which asks
 * OnGetItemByIndex for its rows. That callback reads the page's own copy of the data, so the copy
 * is replaced before the list is set up again.
 */
#include "screens/discovery/DiscoveryPages.h"

#include "engine/ui/Label.h"
#include "screens/discovery/SongCells.h"
#include "screens/discovery/UIDiscovery.h"
#include "screens/discovery/UIDiscoverySubBase.h"
#include "services/analytics/GameAnalyticEvents.h"

void SongListUI::Init(SongList songs, SongStartPlacement placement) {
  // Stored before the list is built, because the cells take their placement from here.
  _songStartPlacement = placement;
  UpdateSongListUI(std::move(songs));
}

void SongListUI::UpdateSongListUI(SongList songs) {
  songDataList = std::move(songs);
  loopListView->Init(int(songDataList.size()), std::bind_front(&SongListUI::OnGetItemByIndex, this));
  if (emptyNote) emptyNote->SetActive(songDataList.empty());
}

SceneObject* SongListUI::OnGetItemByIndex(ListView& list, int index) {
  return UIDiscoveryItemBase::NewCell(list, UIDiscoveryItemRow::kTemplateName, songDataList, index,
                                      _songStartPlacement);
}

void UIDiscoveryPage::Open(std::string_view title) {
  Object().SetActive(true);
  textTitle->SetText(title);
}

void UIDiscoveryPage::Close() {
  Object().SetActive(false);
  // The exchange empties the key, so it is sent once: closing again without a new
  // SetStringBackEvent logs nothing.
  if (!backEvent.empty()) GameAnalyticEvents::LogBackClick(std::exchange(backEvent, {}));
}

void UIDiscoverySongList::Show(std::string_view title, SongList songs, SongStartPlacement placement) {
  Open(title);
  songListUI->Init(std::move(songs), placement);
}

void UIDiscoveryArtistScreen::Show(const SongList& artists, std::string_view title) {
  Open(title);
  Init(artists);
}

void UIDiscoveryArtistScreen::Init(const SongList& artists) {
  const auto artistAt = [&](std::size_t index) { return index < artists.size() ? artists[index] : nullptr; };
  listData3Artist.clear();
  // Three artists make a row, and null fills the gaps: seven give {0, 1, 2}, {3, 4, 5} and {6,
  // null, null}. An empty list gives no rows.
  for (std::size_t first = 0; first < artists.size(); first += 3) {
    listData3Artist.push_back({artists[first], artistAt(first + 1), artistAt(first + 2)});
  }
  // The count is set at every opening: the first may come before the section has found its artists.
  loopListView3Artist->Init(int(listData3Artist.size()),
                            std::bind_front(&UIDiscoveryArtistScreen::OnGetItemByIndex, this),
                            CopyDefaultInitParamDiscovery());
}

SceneObject* UIDiscoveryArtistScreen::OnGetItemByIndex(ListView& list, int index) {
  // An index outside the rows gets no cell.
  if (index < 0 || index >= std::ssize(listData3Artist)) return nullptr;
  SceneObject& row = list.NewCell(kRowTemplate);
  row.Get<UIDiscoveryArtist3PrefabItem>()->SetData(listData3Artist[index]);
  return &row;
}

void UIDiscoveryGenresScreen::OnEnable() {
  // Being switched on puts the content back to y = 0, while its x stays.
  rectContent->SetAnchoredPosition({rectContent->AnchoredPosition().x, 0});
}

void UIDiscoveryGenresScreen::OnClick_GenreButton(std::string_view genreType) {
  originalDataList = UIDiscovery::Find()->OpenGenre(genreType);
}

REGISTER_COMPONENT(SongListUI);
REGISTER_COMPONENT(UIDiscoveryPage);
REGISTER_COMPONENT(UIDiscoverySongList);
REGISTER_COMPONENT(UIDiscoveryArtistScreen);
REGISTER_COMPONENT(UIDiscoveryGenresScreen);
