// One level in the main menu's list.
#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/level/LevelAsset.h"

class Image;
class Label;
class SongView;
class UiRect;
struct ThemePack;

class SongItemController : public Component {
 public:
  using LevelChosen = std::function<void(const LevelAsset&)>;

  Ref<UiRect> rankGroupRootTransform;
  Ref<Label> songName, rankTier, rankDesc;
  Ref<Image> dinoHead, dinoNeck1, dinoNeck2, backgroundColor;
  Ref<SceneObject> rankGroup, lockGroup;
  Ref<SongView> m_songView;
  /// The cell shows another level, or its level's lock has changed.
  Event<const LevelAsset&> onRefreshed;
  Event<bool> onSelectedChanged;

  void SetData(const LevelAsset& shown);
  void SetData(const LevelAsset& shown, LevelChosen onChosen);
  const LevelAsset& GetLevelAsset() const { return level; }
  void CheckUnlockButton();
  bool IsSelected() const;
  void Select();
  void Deselect() { ShowSelected(false); }
  void OnPlayClick() const;
  /// Unlocks the level for as many diamonds as it costs coins, or for a video when that is its way.
  void OnUnlockCoinClick();
  void OnThemeChanged(const ThemePack& pack);

  void OnCreate() override;

 private:
  void ShowSelected(bool selected);
  Routine ChooseUnlocked();

  Color m_unselectedColor, m_selectedColor;
  LevelAsset level;
  LevelChosen onPlayClick;
};
