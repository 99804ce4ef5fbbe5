#include "screens/views/SongsForVideo.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/UnlockType.h"
#include "screens/discovery/ResourceControl.h"

SongList SongsWaitingForVideo(std::size_t count) {
  const UserData& profile = *GSystem::instance()->userData;
  SongList songs;
  for (const SongRecord& song : SongQueries::All()) {
    if (songs.size() == count) break;
    if (UnlockType(song->unlockType) != UnlockType::UNLOCK_BY_ADS || profile.IsSongUnlocked(song->ID))
      continue;
    if (std::ranges::count(songs, song->ID, &SongDataData::ID) == 0) songs.push_back(song);
  }
  return songs;
}

void SongCard::Show(const SongDataData& song) const {
  songName->SetText(song.songName);
  // The picture is found by the name without blanks, but the name is shown as the song lists show it.
  if (artistName) artistName->SetText(SongQueries::ShownSinger(song.singer));
  coverImg->sprite = ResourceControl::Instance()->AvatarOf(song.singer, song.ID);
}
