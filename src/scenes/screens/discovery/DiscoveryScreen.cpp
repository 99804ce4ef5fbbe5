/*
 * Builds the discovery screen and the pages that open from it. The main area holds sections under
 * a header with the title, the diamond counter, the search button and the button for all songs.
 * The genre, artist and song list pages are built up front, switched off, and stored in the view,
 * whose methods answer the header's clicks.
 */
#include "scenes/kit/DiamondCounter.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/discovery/DiscoveryCells.h"
#include "scenes/screens/discovery/DiscoveryPieces.h"
#include "scenes/screens/discovery/DiscoveryScreens.h"
#include "scenes/screens/discovery/GenreTiles.h"
#include "scenes/screens/discovery/SearchPanel.h"
#include "scenes/screens/discovery/SectionStack.h"
#include "screens/discovery/DiscoveryPages.h"
#include "screens/discovery/UIDiscovery.h"
#include "screens/discovery/UIDiscoverySubBase.h"

namespace {

using namespace discovery;
using namespace kit;

constexpr float kTitleBand = 160, kToolHeight = 116, kToolBand = kToolHeight + 36;

void AddHeader(UIDiscovery& view, SceneObject& area) {
  constexpr Vec2 kAllSongsSize{400, kToolHeight};
  Align(Title(area, "Discovery"), HorizontalAlign::Left).Box().Dock(anchor::kTop, 124, {kMargin, 20, 380, 0});
  PillOf(DiamondCounter(area)).Place(anchor::kTopRight, {-kMargin, -36}, {300, 92});

  Button& search = BlankButton(area, "Search", {}, kCard, Image::kRound);
  // The right margin keeps room for the 400 wide button beside it and one gap.
  search.Box().Dock(anchor::kTop, kToolHeight,
                    {kMargin, kTitleBand, kMargin + kAllSongsSize.x + kCellGap, 0});
  search.onClick.Connect(view, &UIDiscovery::OnClick_Search_Open);
  SceneObject& face = FaceOf(search).Object();
  Icon(face, "search", 0).Box().Place(anchor::kLeft, {36, 0}, Vec2(56));
  Label& prompt = Align(Text(face, "Search"), HorizontalAlign::Left);
  prompt.color = kSoftInk;
  prompt.Box().Stretch({.left = 116, .right = kGap});

  Button& allSongs = TextButton(area, "All songs", {kYellow, "list", kAllSongsSize});
  allSongs.Box().Place(anchor::kTopRight, {-kMargin, -kTitleBand}, kAllSongsSize - Vec2(0, 8));
  allSongs.onClick.Connect(view, &UIDiscovery::OnClick_AllSongs);
}

/// Makes `page` a closed page over the whole screen, and returns its body.
SceneObject& LayOutPage(UIDiscoveryPage& page) {
  // The page starts switched off, and its empty title label is kept in the page, so that the text
  // can be set later.
  page.Object().SetActive(false);
  const PageParts parts = PageAboveBar(page.Object(), "");
  page.textTitle = parts.title;
  parts.close.onClick.Connect(page, &UIDiscoveryPage::Close);
  return parts.body;
}

// Gives each page an object of its own that fills the root, so a page can be switched on or off by
// itself.
template <class Page>
Page& AddPage(SceneObject& root, std::string name) {
  return AddRect(root, std::move(name)).Stretch().Object().Add<Page>();
}

UIDiscoveryGenresScreen& AddGenrePage(SceneObject& root) {
  constexpr float kTileHeight = 250;
  auto& page = AddPage<UIDiscoveryGenresScreen>(root, "GenrePage");
  SceneObject& tiles = ScrollColumn(LayOutPage(page), kCellGap);
  tiles.Get<ColumnLayout>()->padding.top = 8;
  page.rectContent = RectOf(tiles);
  SceneObject* pair = nullptr;
  for (const Genre& genre : Genres()) {
    // Starts a new row for the first tile and whenever the last row has two. Five genres give
    // three rows, and the lone tile of the last one, being flexible, can take the full width.
    if (!pair || pair->ChildCount() == 2) {
      pair = &AddRect(tiles, "Pair").SetHeight(kTileHeight).Object();
      pair->Add<RowLayout>(kCellGap);
    }
    Button& tile = GenreTile(*pair, genre, {0, kTileHeight});
    tile.Box().SetFlexible();
    // The click handler keeps a reference to the genre, so the list behind Genres() must outlive
    // the page.
    tile.onClick.Connect(page, [&page, &genre] { page.OnClick_GenreButton(genre.name); });
  }
  return page;
}

UIDiscoveryArtistScreen& AddArtistPage(SceneObject& root) {
  auto& page = AddPage<UIDiscoveryArtistScreen>(root, "ArtistPage");
  page.loopListView3Artist = LayOutPage(page).Add<ListView>();
  page.loopListView3Artist->AddTemplate(ThreeArtistsRow());
  return page;
}

UIDiscoverySongList& AddSongListPage(SceneObject& root) {
  auto& page = AddPage<UIDiscoverySongList>(root, "SongListPage");
  page.songListUI = SongRows(LayOutPage(page), "No songs here yet.");
  return page;
}

}  // namespace

void BuildDiscoveryScreen(SceneObject& root) {
  auto& view = root.Add<UIDiscovery>();
  Backdrop(root);
  SceneObject& area = SafeArea(root);
  // The title band of 160 and the tool band of 116 + 36 = 152 put the top of the sections at 312,
  // below the header.
  AddSections(
      view,
      AddRect(area, "Body").Stretch({.top = kTitleBand + kToolBand, .bottom = kBottomBarHeight}).Object());
  AddHeader(view, area);

  AddSearchPanel(view);
  view.UIDiscoveryGenresScreen = AddGenrePage(root);
  view.uiDiscoveryArtistScreen = AddArtistPage(root);
  view.discoverySongList = AddSongListPage(root);
}
