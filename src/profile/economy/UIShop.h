// The shop of blades and skins, which also tells what a blade's skill does.
#pragma once

#include "profile/economy/ShopScreen.h"

class SongItemController;
struct LevelAsset;

class UIShop : public ShopScreen {
 public:
  Ref<SceneObject> go_bg, weaponScrollView, skinScrollView;
  /// Has a label below it.
  Ref<SceneObject> skillDesc;
  /// The song list's cell, of which the screen keeps one out of sight.
  Template songCellTemplate;
  Ref<SongItemController> songItem;

  bool Show(const GUIParams& parameters) override;
  void Hide(const GUIParams& parameters) override;
  void RefreshUI() override;
  /// Over the main menu, starts the song that its Start would, so that the player tries what was unlocked.
  void PlaySong();
  void OnCreate() override;
  void OnFrame() override;

 private:
  bool Lists(const ShopData& row) const override;
  void ShowList(int tab) override;
  void CheckEquipped() override;
  void OnItemUnlocked() override;
  void SetSkillDesc();
  SceneObject& Controls() const;
  /// The hidden cell's play action.
  void StartSong(const LevelAsset& level);
  Routine StartSongNextFrame(LevelAsset level);

  /// Seconds on screen.
  float timeLog_ = 0;
  std::string placeLog_;
};

using UIShopHandler = HandlerOf<UIShop>;
