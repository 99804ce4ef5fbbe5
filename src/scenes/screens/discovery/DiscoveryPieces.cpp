#include "scenes/screens/discovery/DiscoveryPieces.h"

#include "scenes/kit/Animal.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/discovery/DiscoveryCells.h"
#include "screens/discovery/DiscoveryPages.h"
#include "screens/discovery/UIDiscoverySubBase.h"

namespace discovery {
namespace {

using namespace kit;

struct Genre {
  const char* name;
  const char* icon;
  std::uint32_t top, bottom;
};

constexpr Genre kGenres[] = {
    {"Pop", "microphone", 0xFF6FB1, 0xE83E8C}, {"Rock", "bolt", 0xF4564A, 0xB9262F},
    {"EDM", "levels", 0x8F6BFF, 0x5B34D9},     {"HipHop", "boombox", 0xFF9A33, 0xEB6416},
    {"Electro", "wave", 0x19BFD9, 0x0E7FC2},   {"Acoustic", "guitar", 0xC98B52, 0x94562B},
    {"House", "record", 0xD157E8, 0x9427C4},   {"Chill", "moon", 0x35C29A, 0x12897F},
    {"Blues", "trumpet", 0x4A80F5, 0x2748BE},  {"RnB", "headphones", 0xF2617F, 0xAF2A66},
    {"Trap", "speaker", 0x5B5488, 0x2B2350},   {"Classic", "piano", 0xD9A021, 0xA86A12},
};

}  // namespace

PageParts PageAboveBar(SceneObject& root, std::string_view titleId) {
  const PageParts page = Page(root, titleId);
  RectOf(page.body).Stretch({.top = kHeaderHeight, .bottom = kBottomBarHeight});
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

void AddGenreTiles(SceneObject& parent, Vec2 size, const std::function<void(std::string_view)>& onClick) {
  for (const Genre& genre : kGenres) {
    Button& tile = BlankButton(parent, genre.name, size, Color::Hex(genre.top), 36);
    tile.onClick.Connect(tile, [onClick, name = genre.name] { onClick(name); });
    Image& face = FaceOf(tile);
    face.bottomColor = Color::Hex(genre.bottom);
    face.outlineColor = colors::kWhite.WithAlpha(0.35f);

    const float iconSize = size.y * 0.58f;
    Image& icon = Picture(face.Object(), Sprite::Load(std::string("art/genres/") + genre.icon + ".svg"), {});
    icon.Box().PlaceCenter(anchor::kBottomRight, Vec2(-0.72f, 0.66f) * iconSize, Vec2(iconSize));
    icon.Object().SetLocalAngles({0, 0, -12});
    icon.color = colors::kWhite.WithAlpha(0.85f);

    Label& name = Align(Value(face.Object(), genre.name, size.y * 0.23f), HorizontalAlign::Left);
    name.color = colors::kWhite;
    name.Box().Dock(anchor::kTop, size.y * 0.34f, {size.y * 0.14f, size.y * 0.07f, kGap, 0});
  }
}

}  // namespace discovery
