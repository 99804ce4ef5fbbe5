/*
 * Shows one level in a cell, with its lock state, selection and theme colours. SetData copies the
 * level in and refreshes the lock; Select marks the cell, tells the song view and then calls the
 * handler given with SetData. A purchase ends in the same Select, one frame later.
 */
#include "screens/views/SongItemController.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/startup/GSystem.h"
#include "screens/core/UIDialogPopup.h"
#include "screens/views/SongView.h"
#include "themes/tm_DBTheme.h"

void SongItemController::OnCreate() {
  tm_DBTheme::Instance()->sig_OnThemeChanged.Connect(*this, &SongItemController::OnThemeChanged);
  OnThemeChanged(tm_DBTheme::Instance()->GetCurrentTheme());
}

void SongItemController::OnThemeChanged(const ThemePack& pack) {
  dinoHead->sprite = pack.m_Head;
  dinoNeck1->sprite = dinoNeck2->sprite = pack.m_Neck;
  m_unselectedColor = pack.m_Darkened;
  m_selectedColor = pack.m_Highlight;
  // Repaints the background, which still has the old theme's colour, and keeps the selection as it
  // was.
  ShowSelected(IsSelected());
}

void SongItemController::SetData(const LevelAsset& shown) {
  level = shown;
  songName->SetText('"' + level.name + '"');
  CheckUnlockButton();
}

void SongItemController::SetData(const LevelAsset& shown, LevelChosen onChosen) {
  SetData(shown);
  onPlayClick = std::move(onChosen);
}

void SongItemController::CheckUnlockButton() {
  // A free level counts as unlocked even when the player's record does not hold it.
  const bool unlocked =
      level.unlockType == UnlockType::FREE || GSystem::instance()->dinoUserData->IsUnlocked(level);
  rankGroup->SetActive(unlocked);
  lockGroup->SetActive(!unlocked);
  if (unlocked) {
    rankTier->SetText("?");
    rankDesc->SetText("FIND ME FOR RANK DESCRIPTION");
    rankGroupRootTransform->InvalidateLayout();
  }
  onRefreshed.Raise(level);
}

// The head's own active flag is the selection state; no separate field has to be kept in step.
bool SongItemController::IsSelected() const { return dinoHead->Object().IsActiveSelf(); }

void SongItemController::ShowSelected(bool selected) {
  dinoHead->Object().SetActive(selected);
  backgroundColor->color = selected ? m_selectedColor : m_unselectedColor;
  onSelectedChanged.Raise(selected);
}

void SongItemController::Select() {
  // Also when it looks selected already: a reused cell may since stand for another level.
  ShowSelected(true);
  // HighLight deselects the cell that was chosen before, so at most one that it knows of stays
  // marked.
  m_songView->HighLight(*this);
  OnPlayClick();
}

void SongItemController::OnPlayClick() const {
  if (onPlayClick) onPlayClick(level);
}

void SongItemController::OnUnlockCoinClick() {
  GSystem& system = *GSystem::instance();
  UserData& profile = *system.userData;
  if (!system.dinoUserData->IsUnlocked(level)) {
    if (level.unlockType == UnlockType::UNLOCK_BY_ADS) {
      // The view's own Buy asks for the video, for the level that this press highlights.
      Select();
      return m_songView->OnButton_Buy();
    }
    // A negative cost counts as 0; subtracting -5 below would otherwise add five diamonds.
    const int price = std::max(level.coinToUnlock, 0);
    if (profile.curDiamond() < price)
      return UIDialogPopup::Tell("Not_enough_diamonds", "Not enough diamonds.");
    profile.SetCurDiamond(profile.curDiamond() - price);
    // The unlock goes into both records before the save, since the lock shown here is read from
    // dinoUserData alone.
    profile.UnlockSong(level.ID);
    system.dinoUserData->Unlock(level);
    system.SaveAll();
  }
  // A level that was unlocked already comes straight here and costs nothing.
  StartRoutine(ChooseUnlocked());
}

Routine SongItemController::ChooseUnlocked() {
  co_await NextFrame();
  CheckUnlockButton();
  GSystem::instance()->userData->numSessionToOpenSuggestPopup = 0;
  Select();
}

REGISTER_COMPONENT(SongItemController);
