// The view in which a level is previewed, chosen and bought.
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "gameplay/level/LevelAsset.h"
#include "screens/views/PackView.h"
#include "screens/views/SelectOrBuy.h"
#include "services/ads/VideoWait.h"

class AudioSource;
class SongItemController;
class UIMainMenu;
class tm_UIToastAnimator;

class SongView : public PackView, public SelectOrBuy {
 public:
  using OnSongSelectedEvent = Event<const LevelAsset&>;

  Ref<tm_UIToastAnimator> m_notEnoughCoinToast;
  Ref<UIMainMenu> m_uiMainMenu;
  Ref<AudioSource> m_previewAudioSource;
  OnSongSelectedEvent sig_OnSongSelected;

  void OnEnter();
  void HighLight(SongItemController& cell);
  void OnButton_Select();
  void OnButton_Back();
  void OnButton_Buy();
  /// A level that is unlocked by a video is paid for with one, in this view as in Discovery.
  void UnlockWithVideo(const LevelAsset& level);
  const std::optional<LevelAsset>& GetCurrentSelectedLevelAssets() const {
    return m_currentSelectedLevelAsset;
  }

 private:
  /// The list reuses its cells, so this one may since show another level.
  Ref<SongItemController> m_currentSong;
  std::optional<LevelAsset> m_lastSelectedLevelAsset, m_currentSelectedLevelAsset;
  VideoWait m_video;

  void OnVideoWatched(int levelID);
};
