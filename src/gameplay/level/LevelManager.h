// Connects the main menu with play: keeps the chosen level, loads and starts it, and leads back to the menu.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "framework/Singletons.h"
#include "gameplay/level/LevelAsset.h"

class CamerasController;
class DinoSkinRandomizer;
class Gameplay;
class LevelGenerator;
struct ThemePack;

class LevelManager : public Quendral::Utils::SingletonMono<LevelManager> {
 public:
  /// The main menu's first parameter; its second is an Action.
  using SongSelected = std::function<void(const LevelAsset&)>;

  Ref<Gameplay> gameplay;
  Ref<LevelGenerator> levelGenerator;
  Ref<CamerasController> camController;
  Ref<DinoSkinRandomizer> dinoSkinRandomizer;
  /// Shown on the menu and played next. A copy, which need not be one of the packed levels.
  LevelAsset currentLevel;

  /// Start-up is over and the menu is up.
  Event<> onFirstLoadingDone;
  /// The menu is back and the play field is clear: after a result, an abandoned run or a refused level.
  Event<> onBackToHome;

  void OnFirstLoadingDone();
  bool IsFirstLoadingDone() const { return isFirstLoadingDone_; }
  void ShowMainMenu();
  void OnSongSelected(const LevelAsset& level);
  void OnSwipeToStart() { StartLevel(); }
  /// Plays `currentLevel` from the next frame on. One that cannot be played leads to a dialog over the menu.
  void StartLevel();
  void BackToHome();
  void OnThemeChanged(const ThemePack& pack);

  const std::vector<LevelAsset>& GetLevels() const;
  void SetLevel(const LevelAsset& level) { currentLevel = level; }

  void OnCreate() override;

 private:
  enum InitializeState { LoadSong, LoadLevelStep, COUNT };

  void LoadLevel();
  Routine C_LoadLevel(LevelAsset level);
  void RefuseLevel(const LevelAsset& level, const std::string& reason);
  void ShowHighScore();

  std::array<bool, COUNT> gamestepInitialized{};
  RoutineHandle loading_;
  bool isFirstLoadingDone_ = false;
};
