/*
 * Builds the page of all songs: tabs on top, a line with the last song, and the song list. The
 * view on the root holds the widgets it needs later, and the tabs, the close button and the back
 * key call into it.
 */
#include "scenes/kit/Kit.h"
#include "scenes/screens/discovery/DiscoveryPieces.h"
#include "scenes/screens/discovery/DiscoveryScreens.h"
#include "screens/discovery/DiscoveryPages.h"
#include "screens/discovery/UICategory.h"

namespace {

using namespace kit;

constexpr float kTabHeight = 100, kLastSongHeight = 96;

void AddTabs(UICategory& view, SceneObject& body) {
  SceneObject& tabs = AddRect(body, "Tabs").Dock(anchor::kTop, kTabHeight, Margins::Sides(kMargin)).Object();
  tabs.Add<RowLayout>(discovery::kCellGap);
  auto& group = tabs.Add<ToggleGroup>();
  Toggle& all = Tab(tabs, "All", group, {0, kTabHeight});
  Toggle& favourites = Tab(tabs, "Favorites", group, {0, kTabHeight});
  // The tabs start with no width of their own and share the row between them.
  for (Toggle* tab : {&all, &favourites}) tab->Box().SetFlexible();
  all.onChanged.Connect(view, &UICategory::OnToggleChanged_All);
  favourites.onChanged.Connect(view, &UICategory::OnToggleChanged_Favourite);
  view.toggleAll = all;
}

Label& AddLastSong(SceneObject& body) {
  // The line starts 8 below the tabs, at 108, and is 96 high, so the songs begin at 204.
  const Margins margins{kMargin + 12, kTabHeight + 8, kMargin, 0};
  SceneObject& line = AddRect(body, "LastSong").Dock(anchor::kTop, kLastSongHeight, margins).Object();
  line.Add<RowLayout>(16);
  Icon(line, "music", 44);
  Label& name = Align(Name(line, 38), HorizontalAlign::Left);
  name.Box().SetFlexible();
  return name;
}

}  // namespace

void BuildCategoryScreen(SceneObject& root) {
  auto& view = root.Add<UICategory>();
  const PageParts page = discovery::PageAboveBar(root, "All songs");
  // Shared by the close button and the Android back key, so both leave the page in the same way.
  const auto close = [&view] { view.Hide({}); };
  page.close.onClick.Connect(view, close);
  view.onBackKeyAndroid.Connect(root, close);

  AddTabs(view, page.body);
  view.lastSongNameText = AddLastSong(page.body);
  SceneObject& rows = AddRect(page.body, "Songs").Stretch({.top = kTabHeight + kLastSongHeight + 8}).Object();
  view.songList = discovery::SongRows(rows, discovery::kNoFavourites);
}
