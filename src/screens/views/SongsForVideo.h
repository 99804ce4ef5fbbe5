// What the song offer and the song suggestion share: which songs they may name, and how one is shown.
#pragma once

#include "engine/core/Ref.h"
#include "screens/discovery/SongQueries.h"

class Image;
class Label;

/// The first songs of the catalogue that a video unlocks and the player lacks; fewer when there are no more.
SongList SongsWaitingForVideo(std::size_t count);

struct SongCard {
  void Show(const SongDataData& song) const;

  Ref<Label> songName;
  /// May be absent.
  Ref<Label> artistName;
  Ref<Image> coverImg;
};
