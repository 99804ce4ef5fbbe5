/*
 * Holds the fixed table of genres and builds the tile for one of them. A tile is a button shaded
 * from the genre's top colour to its bottom one, with a tilted picture in the lower right corner
 * and the name along the top. Picture and lettering are sized from the tile's height, so they keep
 * their proportions in a tile of another height.
 */
#include "scenes/screens/discovery/GenreTiles.h"

#include "scenes/kit/Kit.h"

namespace discovery {

using namespace kit;

// The table has static storage, so a reference to one of its entries stays valid for the whole
// run. Click handlers that capture a genre by reference depend on this.
std::span<const Genre> Genres() {
  static constexpr Genre kGenres[] = {
      {"Pop", "microphone", 0xFF6FB1, 0xE83E8C}, {"Rock", "bolt", 0xF4564A, 0xB9262F},
      {"EDM", "levels", 0x8F6BFF, 0x5B34D9},     {"HipHop", "boombox", 0xFF9A33, 0xEB6416},
      {"Electro", "wave", 0x19BFD9, 0x0E7FC2},   {"Acoustic", "guitar", 0xC98B52, 0x94562B},
      {"House", "record", 0xD157E8, 0x9427C4},   {"Chill", "moon", 0x35C29A, 0x12897F},
      {"Blues", "trumpet", 0x4A80F5, 0x2748BE},  {"RnB", "headphones", 0xF2617F, 0xAF2A66},
      {"Trap", "speaker", 0x5B5488, 0x2B2350},   {"Classic", "piano", 0xD9A021, 0xA86A12},
  };
  return kGenres;
}

Button& GenreTile(SceneObject& parent, const Genre& genre, Vec2 size) {
  Button& tile = BlankButton(parent, genre.name, size, Color::Hex(genre.top), 36);
  Image& face = FaceOf(tile);
  face.bottomColor = Color::Hex(genre.bottom);
  face.outlineColor = colors::kWhite.WithAlpha(0.35f);

  // In a tile 176 high the picture is about 102 square, with its centre 74 left of and 67 above
  // the bottom right corner.
  const float iconSize = size.y * 0.58f;
  Image& icon = Picture(face.Object(), Sprite::Load(std::string("art/genres/") + genre.icon + ".svg"), {});
  icon.Box().PlaceCenter(anchor::kBottomRight, Vec2(-0.72f, 0.66f) * iconSize, Vec2(iconSize));
  icon.Object().SetLocalAngles({0, 0, -12});
  icon.color = colors::kWhite.WithAlpha(0.85f);

  Label& name = Align(Value(face.Object(), genre.name, size.y * 0.23f), HorizontalAlign::Left);
  Localize(name, genre.name);
  name.color = colors::kWhite;
  name.Box().Dock(anchor::kTop, size.y * 0.34f, {size.y * 0.14f, size.y * 0.07f, kGap, 0});
  return tile;
}

}  // namespace discovery
