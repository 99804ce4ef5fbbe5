/*
 * Keeps the level being looked at, its cell and its audio preview in step. HighLight is the entry
 * point from the list: it stores the level, sets the buttons and changes the clip. Select and Back
 * leave for the main menu, and Buy either pays with coins at once or starts a video, whose unlock
 * arrives later in OnVideoWatched.
 */
#include "screens/views/SongView.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "framework/startup/GSystem.h"
#include "framework/utils/Development.h"
#include "gameplay/level/LevelManager.h"
#include "screens/views/SongItemController.h"
#include "screens/views/UIMainMenu.h"
#include "screens/views/tm_UIToastAnimator.h"

namespace {
DinoUserData& Record() { return *GSystem::instance()->dinoUserData; }
}  // namespace

void SongView::OnEnter() {
  // Both start at the current level, so Back has something to return to until another is
  // highlighted.
  m_lastSelectedLevelAsset = m_currentSelectedLevelAsset = LevelManager::Instance()->currentLevel;
  m_previewAudioSource->mute = !GSystem::instance()->userData->isEnableBGSound;
}

void SongView::HighLight(SongItemController& cell) {
  // The same cell can be highlighted twice in a row and must not lose its mark.
  if (m_currentSong && m_currentSong != &cell) m_currentSong->Deselect();
  m_currentSong = cell;
  const LevelAsset& level = m_currentSelectedLevelAsset.emplace(cell.GetLevelAsset());
  const bool unlocked = Record().IsUnlocked(level);
  level.unlockType == UnlockType::UNLOCK_BY_ADS ? OfferForVideo(unlocked)
                                                : Offer(unlocked, level.coinToUnlock);

  // Highlighting a level with the same clip again lets the preview play on instead of restarting
  // it.
  if (m_previewAudioSource->Clip() == level.audio) return;
  m_previewAudioSource->SetClip(level.audio);
  // The list also highlights while this view is off, and must then stay silent.
  if (m_previewAudioSource->IsLive()) m_previewAudioSource->Play();
}

void SongView::OnButton_Select() {
  if (m_currentSelectedLevelAsset) sig_OnSongSelected.Raise(*m_currentSelectedLevelAsset);
  m_viewManager->SwitchView(ViewName::MainMenu);
}

void SongView::OnButton_Back() {
  // Only a locked choice is undone; an unlocked one stays chosen although Select was not pressed.
  if (m_currentSelectedLevelAsset && m_lastSelectedLevelAsset &&
      !Record().IsUnlocked(*m_currentSelectedLevelAsset)) {
    // Or the list would choose the locked level again when it is next built.
    m_currentSelectedLevelAsset = m_lastSelectedLevelAsset;
    m_uiMainMenu->OnSongItemChosed(*m_lastSelectedLevelAsset);
  }
  m_viewManager->SwitchView(ViewName::MainMenu);
}

void SongView::OnButton_Buy() {
  if (!m_currentSelectedLevelAsset) return;
  // A copy, because HighLight overwrites the stored level in place and a reference would follow
  // the change.
  const LevelAsset level = *m_currentSelectedLevelAsset;
  if (!Record().IsUnlocked(level)) {
    // Nothing is unlocked yet on this path, and the view stays open while the video is pending.
    if (level.unlockType == UnlockType::UNLOCK_BY_ADS) return UnlockWithVideo(level);
    if (!Record().SubtractCoin(level.coinToUnlock)) return m_notEnoughCoinToast->Play();
    Record().Unlock(level);
    GSystem::instance()->SaveAll();
  }
  if (m_currentSong) m_currentSong->CheckUnlockButton();
  m_uiMainMenu->OnSongItemChosed(level);
  OnButton_Select();
}

void SongView::UnlockWithVideo(const LevelAsset& level) {
  // The callback keeps the ID and not the reference, which may point to the local copy in
  // OnButton_Buy that is gone by then.
  m_video.Start(*this, {.onWatched = Bind(*this, [this, id = level.ID] { OnVideoWatched(id); }),
                        .onFailed = [] { Development::Log("Ads reward failed"); }});
}

void SongView::OnVideoWatched(int levelID) {
  Development::Log("Ads reward success");
  const auto& levels = LevelManager::Instance()->GetLevels();
  const auto level = std::ranges::find(levels, levelID, &LevelAsset::ID);
  // An ID that is no longer among the levels unlocks nothing and is not counted as a watched
  // video.
  if (level == levels.end()) return;
  GSystem& system = *GSystem::instance();
  // The two records are checked one by one, as either may already hold the level.
  if (!Record().IsUnlocked(*level)) Record().Unlock(*level);
  if (!system.userData->IsSongUnlocked(levelID)) system.userData->UnlockSong(levelID);
  VideoWait::CountWatchedVideo();
  system.SaveAll();
  // The player may have gone on to another level while the video played.
  if (m_currentSong && m_currentSong->GetLevelAsset().ID == levelID) m_currentSong->CheckUnlockButton();
  if (m_currentSelectedLevelAsset && m_currentSelectedLevelAsset->ID == levelID)
    m_uiMainMenu->OnSongItemChosed(*level);
}

REGISTER_COMPONENT(SongView);
