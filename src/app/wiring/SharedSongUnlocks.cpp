/*
 * Goes through the levels and copies each unlock from the record that has it to the one that lacks
 * it, so this code adds unlocks and takes none away.
 */
#include "app/wiring/SharedSongUnlocks.h"

#include "catalogue/tables/SongDataCollection.h"
#include "framework/config/ConfigManager.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/LevelManager.h"

namespace {

bool IsFreeInCatalogue(int id) {
  const auto song = ConfigManager::instance()->GetConfig<SongDataCollection>()->GetSongDataByID(id);
  return song && UnlockType(song->unlockType) == UnlockType::FREE;
}

}  // namespace

void SharedSongUnlocks::OnCreate() {
  GSystem::instance()->onSaving.Connect(*this, &SharedSongUnlocks::Share);
  LevelManager::Instance()->onFirstLoadingDone.Connect(*this, &SharedSongUnlocks::Share);
}

void SharedSongUnlocks::Share() {
  GSystem& system = *GSystem::instance();
  UserData& profile = *system.userData;
  DinoUserData& progress = *system.dinoUserData;
  bool changed = false;
  for (const LevelAsset& level : LevelManager::Instance()->GetLevels()) {
    const bool isOnHome = progress.IsUnlocked(level);
    // Skips a level on which the records agree, and one open on Home that the catalogue gives as
    // free, which gets no entry in the profile.
    if (isOnHome == profile.IsSongUnlocked(level.ID) || (isOnHome && IsFreeInCatalogue(level.ID))) continue;
    isOnHome ? profile.UnlockSong(level.ID) : progress.Unlock(level);
    changed = true;
  }
  // Share itself answers onSaving, so saving without a change could call it again without end.
  if (changed) system.SaveAll();
}

REGISTER_COMPONENT(SharedSongUnlocks);
