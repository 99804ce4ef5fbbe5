// Unlocks catalogue songs and starts them. It lasts for the whole run, so a start that has begun finishes
// whatever becomes of the cell that asked, and it takes one song at a time.
#pragma once

#include "framework/Singletons.h"
#include "screens/discovery/SongQueries.h"
#include "screens/discovery/SongStartPlacement.h"
#include "services/ads/VideoWait.h"

class SongStarter : public Quendral::Utils::SingletonMono<SongStarter> {
 public:
  /// Free, or unlocked in the profile.
  static bool IsPlayable(const SongDataData& song);

  // Each does nothing while another song is being unlocked or started.

  /// Starts a playable song, and takes a locked one through its own kind of unlock first.
  void Choose(SongRecord song, SongStartPlacement placement);
  void UnlockWithDiamonds(SongRecord song, SongStartPlacement placement);
  void UnlockWithVideo(SongRecord song, SongStartPlacement placement);
  /// Has no lock test. Ends with the load of the scene "MainGame".
  void Start(SongRecord song, SongStartPlacement placement);

  bool IsBusy() const;

 private:
  void OnCompleteVideoAds(SongRecord song, SongStartPlacement placement);
  Routine StartAfterPurchase(SongRecord song, SongStartPlacement placement);
  Routine StartSong(SongRecord song, SongStartPlacement placement);
  Routine StartLevelDelay();

  RoutineHandle starting_;
  VideoWait video_;
};
