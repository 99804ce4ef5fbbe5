/*
 * Builds a table of pictures at creation and answers lookups from it. AvatarOf passes the singer
 * through the same AvatarKey as the table's names, so blanks make no difference, and turns to
 * numbered placeholders when no picture is found.
 */
#include "screens/discovery/ResourceControl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "screens/discovery/SongQueries.h"

namespace {
constexpr int kPlaceholderCount = 5;
}

void ResourceControl::OnCreate() {
  for (const Sprite& picture : ListAvatarSingerSprite) {
    // Empty sprites are skipped, and of two pictures with the same key the first stays.
    if (picture) dicAvatarSingerSprite.emplace(AvatarKey(picture.Name()), picture);
  }
}

std::string ResourceControl::AvatarKey(std::string_view singer) {
  return Strings::Replace(SongQueries::ShownSinger(singer), " ", "");
}

Sprite ResourceControl::LoadSprite_Singer(std::string_view name) const {
  const auto found = dicAvatarSingerSprite.find(name);
  return found == dicAvatarSingerSprite.end() ? Sprite() : found->second;
}

Sprite ResourceControl::LoadSprite(std::string_view name) const {
  if (Sprite picture = LoadSprite_Singer(name)) return picture;
  Log::Error("name:{}", name);
  return nullAvartarSprite;
}

Sprite ResourceControl::AvatarOf(std::string_view singer, std::int64_t songID) const {
  if (Sprite own = LoadSprite_Singer(AvatarKey(singer))) return own;
  if (songID == -1) songID = Random::Int(0, kPlaceholderCount);
  // Id 7 gives 7 % 5 + 1 = 3, so a song keeps its placeholder from one call to the next.
  const Sprite placeholder =
      LoadSprite_Singer("UnknowSinger" + std::to_string(songID % kPlaceholderCount + 1));
  return placeholder ? placeholder : LoadSprite_Singer("UnknowSinger1");
}

REGISTER_COMPONENT(ResourceControl);
