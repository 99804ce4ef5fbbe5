/*
 * Builds the discovery screen's sections, one below the other in a scrolling column. Frame gives a
 * section its title, its "See all" button and a shelf. The Add functions then fill that shelf with
 * a sideways list and its placeholders, or with the genre tiles. Sections are components that
 * receive references to these parts, and the screen gets them all in its subList. The banner is
 * the exception: it sits on the screen's own object and has no shelf here.
 */
#include "scenes/screens/discovery/SectionStack.h"

#include "scenes/kit/Kit.h"
#include "scenes/screens/discovery/DiscoveryCells.h"
#include "scenes/screens/discovery/DiscoveryPieces.h"
#include "scenes/screens/discovery/GenreTiles.h"
#include "screens/discovery/DiscoverySections.h"
#include "screens/discovery/SongCells.h"
#include "screens/discovery/UIDiscovery.h"

namespace discovery {
namespace {

using namespace kit;

// The title's strip is 8 + 80 high from the top, which leaves 24 free above the shelf.
constexpr float kTitleHeight = 112;
constexpr Vec2 kGenreTileSize{300, 176};

/// Adds the section's title and its "See all" button, and returns the room below them.
SceneObject& Frame(UIDiscovery& view, UIDiscoverySubBase& section, float height) {
  constexpr Vec2 kSeeAllSize{264, 80};
  // The section must know its screen before anything is clicked, and its object takes its name
  // from the title.
  section.uIDiscovery = view;
  SceneObject& object = section.Object();
  object.name = section.MenuTitle();
  // The column stacks sections by their heights, so the height must cover title and shelf
  // together. A shelf 300 high makes a section of 412.
  RectOf(object).SetHeight(kTitleHeight + height);

  Label& title = Align(Text(object, section.MenuTitle(), 56), HorizontalAlign::Left);
  // The right margin covers the button's 264, the button's own margin and a gap, so a long title
  // can't run under "See all".
  title.Box().Dock(anchor::kTop, kSeeAllSize.y, {kMargin, 8, kMargin + kSeeAllSize.x + kGap, 0});
  Button& seeAll = TextButton(object, "See all", {.color = kShade, .size = kSeeAllSize});
  // The title makes the button's name different from section to section, where the caption is the
  // same in all of them.
  seeAll.Object().name = "See all " + section.MenuTitle();
  seeAll.Box().Place(anchor::kTopRight, {-kMargin, -8}, kSeeAllSize);
  seeAll.onClick.Connect(section, &UIDiscoverySubBase::OnClick_SeeAll);
  return AddRect(object, "Shelf").Stretch({.top = kTitleHeight}).Object();
}

/// Pale shapes where the cells are about to appear.
SceneObject& Placeholders(SceneObject& shelf, Vec2 cell, Vec2 shape, float radius) {
  // The row is filled once with a fixed number of shapes and doesn't adapt to the screen's width.
  // A wider cell or screen needs no change, unless five shapes no longer reach the edge.
  constexpr int kAcrossWidestScreen = 5;
  SceneObject& row = AddRect(shelf, "Placeholders").Stretch().Object();
  for (int i = 0; i < kAcrossWidestScreen; ++i) {
    // Shapes stand where the cells will, one cell and one gap apart. A shape narrower than its
    // cell is centred in it: a shape of 160 in a cell of 200 moves right by 20. Song cards pass
    // the same size twice, so they don't move.
    const float left = kMargin + float(i) * (cell.x + kCellGap) + (cell.x - shape.x) / 2;
    Panel(row, {}, colors::kWhite.WithAlpha(0.16f), radius).Box().Place(anchor::kTopLeft, {left, 0}, shape);
  }
  return row;
}

// Builds the note for a section without songs. It starts hidden, and the section gets a reference
// to it as its emptyNote.
SceneObject& EmptyShelf(SceneObject& shelf, std::string_view icon, std::string_view id) {
  SceneObject& plate =
      Panel(shelf, {}, kShade.WithAlpha(0.18f), 40).Box().Stretch(Margins::Sides(kMargin)).Object();
  plate.SetActive(false);
  Emblem(plate, icon, colors::kWhite.WithAlpha(0.9f), 150).Box().SetAnchoredPosition({0, 70});
  Text(plate, id, 40).Box().Dock(anchor::kBottom, 130, {kMargin, 0, kMargin, 44});
  return plate;
}

// Serves the sections that differ only in their component type and in the icon and text of their
// empty note. The type must have the fields loadingImg and emptyNote and be a UIDiscoverySubBase
// for Frame.
template <class Section>
Section& AddSongShelf(UIDiscovery& view, SceneObject& stack, std::string_view emptyIcon,
                      std::string_view emptyId) {
  auto& section = AddRect(stack, "Section").Object().Add<Section>();
  SceneObject& shelf = Frame(view, section, kSongCardSize.y);
  section.loadingImg = Placeholders(shelf, kSongCardSize, kSongCardSize, 40);
  section.emptyNote = EmptyShelf(shelf, emptyIcon, emptyId);
  AddShelfList(section, shelf, SongCard());
  return section;
}

// Artists have round portraits that are smaller than their cells, so the placeholders take a shape
// of their own. There is no empty note here.
UIDiscoveryArtist& AddArtists(UIDiscovery& view, SceneObject& stack) {
  auto& section = AddRect(stack, "Section").Object().Add<UIDiscoveryArtist>();
  SceneObject& shelf = Frame(view, section, kArtistCellSize.y);
  section.loadingImg = Placeholders(shelf, kArtistCellSize, Vec2(kPortraitSize), Image::kRound);
  AddShelfList(section, shelf, ArtistCell());
  return section;
}

// Twelve genres in six columns make two rows, and the shelf's height is worked out for just those
// two. A thirteenth genre would start a third row, so the columns or the height would have to
// change with it.
UIDiscoveryGenres& AddGenres(UIDiscovery& view, SceneObject& stack) {
  constexpr int kColumns = 6;
  auto& section = AddRect(stack, "Section").Object().Add<UIDiscoveryGenres>();
  SceneObject& shelf = Frame(view, section, 2 * kGenreTileSize.y + kCellGap);
  // The content grows in width with its tiles, which gives the view something to scroll sideways.
  SceneObject& tiles = shelf.Add<ScrollView>(kHorizontal).Content().FitContent(true, false).Object();
  tiles.Add<GridLayout>(kGenreTileSize, Vec2(kCellGap), kColumns).padding = Margins::Sides(kMargin);
  for (const Genre& genre : Genres()) {
    Button& tile = GenreTile(tiles, genre, kGenreTileSize);
    // The handler keeps a reference to the genre, which is sound because Genres() returns a view
    // of a static table and not a temporary copy.
    tile.onClick.Connect(section, [&section, &genre] { section.OnClick_ItemGenre(genre.name); });
  }
  return section;
}

}  // namespace

// The order of the calls is the order of the sections on the screen, from popular songs down to
// favourites. The order in subList is a separate one.
void AddSections(UIDiscovery& view, SceneObject& body) {
  SceneObject& stack = ScrollColumn(body, 44);
  stack.Get<ColumnLayout>()->padding = {.top = 12, .bottom = kMargin};

  auto& popular = AddSongShelf<UIDiscoveryPopularSong>(view, stack, "music", "No songs here yet.");
  auto& genres = AddGenres(view, stack);
  auto& madeForYou = AddSongShelf<UIDiscoveryMadeForYou>(view, stack, "sparkle", "No songs here yet.");
  auto& artists = AddArtists(view, stack);
  auto& recent =
      AddSongShelf<UIDiscoveryRecentlyPlayed>(view, stack, "clock", "The songs you play will show up here.");
  auto& favourites = AddSongShelf<UIDiscoveryFavorite>(view, stack, "heart", kNoFavourites);
  // The signal is reached through the class and not through one row, so this single connection is
  // enough. The section is set up again by Init when it fires.
  UIDiscoveryItemRow::OnFavouritesChanged().Connect(favourites, &UIDiscoveryFavorite::Init);
  auto& banner = view.Object().Add<UIDiscoveryPromotionBanner>();

  // The last two have nothing to fill, so they keep no shelf waiting.
  view.subList = {popular, madeForYou, artists, recent, favourites, genres, banner};
}

}  // namespace discovery
