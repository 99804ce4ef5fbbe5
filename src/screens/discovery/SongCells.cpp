/*
 * Fills the song cells, with each class adding to the one before: first the picture and names,
 * then the unlock state and stars, then the favourite mark and the difficulty. Progress is read
 * from the profile whenever it is shown, so a cell reads it again on being enabled, and a row also
 * when the favourites change.
 */
#include "screens/discovery/SongCells.h"

#include "engine/core/PerRun.h"
#include "engine/ui/Toggle.h"
#include "framework/startup/GSystem.h"
#include "screens/discovery/SongStarter.h"

namespace {

// A type of its own keeps this event apart from others that PerRun may hold.
struct FavouritesChanged : Event<> {};

UserData& Profile() { return *GSystem::instance()->userData; }

}  // namespace

void UIDiscoveryItemPopularSong::SetData(SongRecord data, SongStartPlacement newPlacement) {
  // Must come first: it takes over the record, and the lines below read songData.
  UIDiscoveryItemBase::SetData(std::move(data), newPlacement);
  Object().name = songData->songName;
  Set_AvatarSinger(songData->singer, songData->ID);
  Set_SongName(songData->songName);
  Set_SingerNameRefine(songData->singer);
}

void UIDiscoveryItemMadeForYou::SetData(SongRecord data, SongStartPlacement newPlacement) {
  UIDiscoveryItemPopularSong::SetData(std::move(data), newPlacement);
  ShowProgress();
}

void UIDiscoveryItemMadeForYou::OnEnable() {
  UIDiscoveryItemPopularSong::OnEnable();
  // A cell can be enabled before it has been given a song.
  if (songData) ShowProgress();
}

void UIDiscoveryItemMadeForYou::ShowProgress() {
  Set_UnlockType(Profile().IsSongUnlocked(songData->ID), songData->unlockType, songData->coinToUnlock);
  Set_Star(Profile().GetStarOfThisSong(songData->ID));
}

void UIDiscoveryItemMadeForYou::OnClick() { SongStarter::Instance()->Choose(songData, placement); }

Event<>& UIDiscoveryItemRow::OnFavouritesChanged() { return PerRun<FavouritesChanged>(); }

void UIDiscoveryItemRow::OnCreate() {
  // The same song may be in a list that lies under this one.
  OnFavouritesChanged().Connect(*this, [this] {
    if (songData) ShowProgress();
  });
}

void UIDiscoveryItemRow::SetData(SongRecord data, SongStartPlacement newPlacement) {
  UIDiscoveryItemMadeForYou::SetData(std::move(data), newPlacement);
  favouriteToggle->Object().name = "Favorite " + songData->songName;
  // Difficulties count from one, marks from zero: difficulty 2 lights the mark at index 1, and a
  // value beyond the marks lights none.
  for (int i = 0; i < std::ssize(difficultyMarks); ++i)
    difficultyMarks[i]->SetActive(songData->Difficulty == i + 1);
}

void UIDiscoveryItemRow::ShowProgress() {
  UIDiscoveryItemMadeForYou::ShowProgress();
  // Silent, because this only shows what the profile holds; a reported change could lead back to
  // SetFavourite, whose event calls this method again.
  favouriteToggle->SetOnSilently(Profile().isFavourite(songData->ID));
}

void UIDiscoveryItemRow::SetFavourite(bool favourite) {
  if (favourite) {
    Profile().AddSongIDToFavourite(songData->ID);
  } else {
    Profile().RemoveFromFavourite(songData->ID);
  }
  GSystem::instance()->SaveUserData();
  // Raised after the profile has changed, since the listening rows, this one among them, read it
  // anew.
  OnFavouritesChanged().Raise();
}

REGISTER_COMPONENT(UIDiscoveryItemPopularSong);
REGISTER_COMPONENT(UIDiscoveryItemMadeForYou);
REGISTER_COMPONENT(UIDiscoveryItemRow);
