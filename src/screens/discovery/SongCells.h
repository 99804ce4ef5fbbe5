// The cells that show a song. Each names its object after the song.
#pragma once

#include <array>

#include "engine/core/Event.h"
#include "screens/discovery/UIDiscoveryItemBase.h"

class Toggle;

/// Picture, name and singer. A press starts the song, locked or not.
class UIDiscoveryItemPopularSong : public UIDiscoveryItemBase {
 public:
  void SetData(SongRecord data, SongStartPlacement newPlacement) override;
  void OnClick() override { OnPlayClick(); }
};

/// Adds the unlock badge and the stars. A press on a locked song unlocks it first.
class UIDiscoveryItemMadeForYou : public UIDiscoveryItemPopularSong {
 public:
  void SetData(SongRecord data, SongStartPlacement newPlacement) override;
  void OnClick() override;
  void OnEnable() override;

 protected:
  /// Shows what the profile says of the song, which may change while the cell is out of sight.
  virtual void ShowProgress();
};

/// A row of a song list: adds the difficulty and the favourite heart.
class UIDiscoveryItemRow : public UIDiscoveryItemMadeForYou {
 public:
  static constexpr const char* kTemplateName = "SongItemView";

  /// Raised after any row's heart has changed the profile.
  static Event<>& OnFavouritesChanged();

  /// For the difficulties 1 to 3.
  std::array<Ref<SceneObject>, 3> difficultyMarks;
  Ref<Toggle> favouriteToggle;

  void SetData(SongRecord data, SongStartPlacement newPlacement) override;
  void SetFavourite(bool favourite);
  void OnCreate() override;

 private:
  void ShowProgress() override;
};
