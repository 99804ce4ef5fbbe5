// The screen after start-up and after every run: the list of levels, and the views around it.
#pragma once

#include <vector>

#include "framework/GUI.h"
#include "screens/views/SelectOrBuy.h"

class ListView;
class MainMenuView;
class SongItemController;
class SongView;
struct LevelAsset;

class UIMainMenu : public GUIBase, public SelectOrBuy {
 public:
  using OnSongSelectedEvent = Event<const LevelAsset&>;
  static constexpr const char* kCellTemplate = "SongItemView";

  Ref<SceneObject> listViewContainer;
  Ref<ListView> loopListView;
  Ref<MainMenuView> m_menuView;
  Ref<SongView> m_songView;
  Ref<Label> highScoreText;
  OnSongSelectedEvent sig_OnSongSelected;
  int currentSongIndex = 0;

  /// The parameters, both optional: a LevelManager::SongSelected, and the Action that starts the level.
  bool Show(const GUIParams& parameters) override;
  void GenerateItem();
  /// Null when no existing cell shows the level.
  SongItemController* SetSelectedSong(const LevelAsset& level);
  /// Scrolls the list to the current level and selects it.
  void RevealCurrentLevel();
  void OnSongItemChosed(const LevelAsset& level);
  void SetHighScoreText(const std::string& levelName, int bestScore);

  void OnSongListClick();
  void OnSongListSelect(int index);
  void CheatCoin();

 private:
  SceneObject* OnGetItemByIndex(ListView& list, int index);

  const std::vector<LevelAsset>* levels = nullptr;
  /// Owns the listeners that come as parameters, so that replacing them leaves the scene's own.
  struct Caller : Tracked {
  } caller_;
};

using UIMainMenuHandler = HandlerOf<UIMainMenu>;
