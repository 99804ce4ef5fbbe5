// The templates of the cells that show a catalogue song or an artist.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Template.h"

class Image;

namespace discovery {

inline constexpr Vec2 kSongCardSize{300, 416}, kArtistCellSize{280, 324};
inline constexpr float kPortraitSize = 252;

/// A band's picture with round corners; code gives it its sprite.
Image& Cover(SceneObject& parent, float size, float radius);

/// For a shelf.
Template SongCard();
Template ArtistCell();
/// For a vertical list.
Template SongRow();
Template ThreeArtistsRow();

}  // namespace discovery
