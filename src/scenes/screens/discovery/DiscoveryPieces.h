// What the discovery screen, its pages and the category screen have in common.
#pragma once

#include <string_view>

#include "scenes/kit/Frames.h"

class ListView;
class SongListUI;
class UIDiscoveryShelf;

namespace discovery {

inline constexpr float kCellGap = 24;
inline constexpr const char* kNoFavourites = "Tap the heart on a song to keep it here.";

/// A page whose body leaves room for the bottom bar.
kit::PageParts PageAboveBar(SceneObject& root, std::string_view titleId);
/// A vertical list that fills its parent, with the template of song rows.
ListView& RowList(SceneObject& parent);
/// The same, filled by the component that is returned.
SongListUI& SongRows(SceneObject& parent, std::string_view emptyId);
/// Gives the shelf a sideways list of those cells that fills `parent`.
void AddShelfList(UIDiscoveryShelf& shelf, SceneObject& parent, Template cell);
/// The animal and a sentence, for a list with nothing in it; switched off.
SceneObject& EmptyNote(SceneObject& parent, std::string_view id);

}  // namespace discovery
