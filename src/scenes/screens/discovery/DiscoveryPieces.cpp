/*
 * Lays out the parts that discovery pages share: a page frame above the bottom bar, song lists,
 * sideways shelves and the note for an empty list. The helpers build on each other: SongRows gets
 * its list from RowList and its note from EmptyNote, and hands both to the component it returns.
 */
#include "scenes/screens/discovery/DiscoveryPieces.h"

#include "scenes/kit/Animal.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/discovery/DiscoveryCells.h"
#include "screens/discovery/DiscoveryPages.h"
#include "screens/discovery/UIDiscoverySubBase.h"

namespace discovery {

using namespace kit;

PageParts PageAboveBar(SceneObject& root, std::string_view titleId) {
  const PageParts page = Page(root, titleId);
  RectOf(page.body).Stretch({.top = kHeaderHeight, .bottom = kBottomBarHeight});
  // The title starts to the right of the close button: page margin, button width and a gap.
  page.title.Box().Stretch({kMargin + kIconButtonSize + kGap, 24, kMargin, 24});
  return page;
}

ListView& RowList(SceneObject& parent) {
  auto& list = AddRect(parent, "List").Stretch().Object().Add<ListView>();
  list.spacing = 20;
  list.startPadding = 8;
  list.endPadding = kGap;
  list.AddTemplate(SongRow());
  return list;
}

SongListUI& SongRows(SceneObject& parent, std::string_view emptyId) {
  auto& songs = parent.Add<SongListUI>();
  songs.loopListView = RowList(parent);
  songs.emptyNote = EmptyNote(parent, emptyId);
  return songs;
}

void AddShelfList(UIDiscoveryShelf& shelf, SceneObject& parent, Template cell) {
  auto& list = AddRect(parent, "List").Stretch().Object().Add<ListView>(kHorizontal);
  list.spacing = kCellGap;
  list.startPadding = kMargin;
  list.AddTemplate(std::move(cell));
  // The spacer and the one cell gap before it add up to kMargin, so a shelf that ends with it has
  // the same room there as at its start.
  list.AddTemplate({UIDiscoveryShelf::kSpacerTemplate,
                    [](SceneObject& spacer) { RectOf(spacer).Dock(anchor::kLeft, kMargin - kCellGap); }});
  shelf.loopListView = list;
}

SceneObject& EmptyNote(SceneObject& parent, std::string_view id) {
  SceneObject& note = Column(parent, kMargin);
  RectOf(note).SetAnchoredPosition({0, 100});
  note.SetActive(false);
  Mascot(note, 2, 0.62f);
  Paragraph(note, id);
  return note;
}

}  // namespace discovery
