/*
 * Leads from start-up to the menu, from there into a level and back again. The menu's callbacks
 * change the current level or start it; StartLevel resets the step flags and launches a routine
 * that builds the level, switches screens and hands over to the gameplay. A refused level returns
 * through BackToHome and then gets its dialog. The levels come from the generator, which must be
 * set before OnCreate runs.
 */
#include "gameplay/level/LevelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/GUI.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/LevelGenerator.h"
#include "gameplay/play/CamerasController.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/Gameplay.h"
#include "gameplay/play/Player.h"
#include "screens/core/UIDialogPopup.h"
#include "screens/core/UIMainGame.h"
#include "screens/views/UIMainMenu.h"
#include "themes/tm_DBTheme.h"

namespace {

GUIManager& Screens() { return *GUIManager::instance(); }
DinoUserData& Progress() { return *GSystem::instance()->dinoUserData; }

}  // namespace

void LevelManager::OnCreate() {
  // A first choice, until OnFirstLoadingDone looks for the song played last.
  if (!GetLevels().empty()) currentLevel = GetLevels().front();
}

const std::vector<LevelAsset>& LevelManager::GetLevels() const { return levelGenerator->levelAssets; }

void LevelManager::OnFirstLoadingDone() {
  const int lastPlayed = Progress().m_LastSongPlayed;
  // The stored ID may match no listed level; then the first one is taken, and with an empty list
  // the current level stays as it is.
  if (const auto last = std::ranges::find(GetLevels(), lastPlayed, &LevelAsset::ID);
      last != GetLevels().end()) {
    currentLevel = *last;
  } else {
    Log::Info("first loading done current level null");
    if (!GetLevels().empty()) currentLevel = GetLevels().front();
  }
  ShowMainMenu();

  tm_DBTheme& packs = *tm_DBTheme::Instance();
  packs.sig_OnThemeChanged.Connect(*this, &LevelManager::OnThemeChanged);
  // Applies the theme already in force, without waiting for a change.
  OnThemeChanged(packs.GetCurrentTheme());
  Log::Info("first loading done {}", lastPlayed);
  // Set before the event, so that its handlers already see loading as done.
  isFirstLoadingDone_ = true;
  onFirstLoadingDone.Raise();
}

void LevelManager::ShowMainMenu() {
  const SongSelected onSongSelected = Bind(*this, &LevelManager::OnSongSelected);
  const Action onSwipeToStart = Bind(*this, &LevelManager::OnSwipeToStart);
  Screens().ShowGUI(GUIName::GUI_UIMainMenuHandler, {onSongSelected, onSwipeToStart});
  // Comes after the menu is shown, because the score is written into the menu that the GUI manager
  // finds.
  ShowHighScore();
}

void LevelManager::OnSongSelected(const LevelAsset& level) {
  currentLevel = level;
  ShowHighScore();
}

void LevelManager::ShowHighScore() {
  if (auto* menu = Screens().GetGUI<UIMainMenu>(GUIName::GUI_UIMainMenuHandler)) {
    menu->SetHighScoreText(currentLevel.name, Progress().GetSongScore(currentLevel.ID));
  }
}

void LevelManager::OnThemeChanged(const ThemePack& pack) {
  camController->ChangeMCCameraColor(pack.m_MainBackground);
  gameplay->player->mainCharater->ChangeSkin(pack);
}

void LevelManager::StartLevel() {
  // Ends a load that is still waiting, so that it cannot start its level after this one.
  loading_.Stop();
  // Relies on the order of the PlayerState values: only states past Prepare have a run to clear.
  if (gameplay->player->GetPlayerState() > Player::PlayerState::Prepare) gameplay->ClearGameplay();
  // Lowered before the routine starts, so that only a successful build of this level raises them.
  gamestepInitialized.fill(false);
  LoadLevel();
}

// The handle is kept so that the next StartLevel can stop this load.
void LevelManager::LoadLevel() { loading_ = StartRoutine(C_LoadLevel(currentLevel)); }

// Takes a copy, so that choosing another song during the wait does not change the level being
// loaded.
Routine LevelManager::C_LoadLevel(LevelAsset level) {
  // Built first, so that a refused level never shows the play field.
  if (const auto built = levelGenerator->LoadLevel(level, [this] { gamestepInitialized.fill(true); });
      !built) {
    RefuseLevel(level, built.Error());
    co_return;
  }
  Screens().HideGUI(GUIName::GUI_UIMainMenuHandler);
  Screens().ShowGUI(GUIName::GUI_UIMainGameHandler, {gameplay->player->GetLife()});
  if (UIMainGame* screen = gameplay->player->uiMainGame()) screen->EnablePauseButton(false);
  SoundManager::instance()->LoadSound(GSystem::MAIN_SOUND_NAME, level.audio);
  // The build's callback has raised both flags by now, as it runs before LoadLevel returns.
  co_await Until([this] { return gamestepInitialized[LoadSong] && gamestepInitialized[LoadLevelStep]; });

  Log::Info("Load level done{}", level.ID);
  // Recorded only here, so a refused level does not become the last song played.
  Progress().m_LastSongPlayed = level.ID;
  gameplay->currentLevel = level;
  gameplay->OnLoadLevelDone();
}

void LevelManager::RefuseLevel(const LevelAsset& level, const std::string& reason) {
  Log::Error("Level {} cannot be played: {}", level.ID, reason);
  // Goes first, so that the dialog opens over the menu.
  BackToHome();
  UIDialogPopup::Tell("This song cannot be played.");
}

void LevelManager::BackToHome() {
  ShowMainMenu();
  gameplay->ClearGameplay();
  GSystem::instance()->SaveDinoUserData();
  // Raised last, when the menu is up, the field is cleared and saving has been requested.
  onBackToHome.Raise();
}

REGISTER_COMPONENT(LevelManager);
