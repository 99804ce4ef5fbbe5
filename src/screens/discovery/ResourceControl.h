// The singers' pictures, by name. A name is only ever a key of the table, never a path.
#pragma once

#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Singletons.h"

class ResourceControl : public Quendral::Utils::SingletonMono<ResourceControl> {
 public:
  /// Each enters the table under its name without blanks.
  std::vector<Sprite> ListAvatarSingerSprite;
  std::map<std::string, Sprite, std::less<>> dicAvatarSingerSprite;
  Sprite nullAvartarSprite;

  /// A singer text without "Original by " and without blanks.
  static std::string AvatarKey(std::string_view singer);

  /// Empty for an unknown name.
  Sprite LoadSprite_Singer(std::string_view name) const;
  /// For an unknown name, logs it and gives the fallback.
  Sprite LoadSprite(std::string_view name) const;
  /// The singer's picture, or else the placeholder that the song's id picks; the id -1 picks at random.
  Sprite AvatarOf(std::string_view singer, std::int64_t songID) const;

  void OnCreate() override;
};
