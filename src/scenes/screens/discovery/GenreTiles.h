// The genres that a player can browse, each with its picture and its colours.
#pragma once

#include <span>

#include "engine/ui/Button.h"

namespace discovery {

struct Genre {
  /// Looked for in the songs' genre texts, and shown as it is in every language.
  const char* name;
  /// In art/genres.
  const char* icon;
  std::uint32_t top, bottom;
};

std::span<const Genre> Genres();
/// Named after the genre.
Button& GenreTile(SceneObject& parent, const Genre& genre, Vec2 size);

}  // namespace discovery
