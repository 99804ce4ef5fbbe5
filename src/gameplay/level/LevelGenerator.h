// Keeps the packed levels, and builds the one that is to be played.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/level/LevelAsset.h"
#include "gameplay/level/LevelData.h"

class Character;
class PlatformController;
class ThemeVisualController;

class LevelGenerator : public Component {
 public:
  using LevelAsset = ::LevelAsset;

  /// The levels that settings/levels.json lists.
  static std::vector<LevelAsset> PackedLevels();

  /// The level built last, and the text that it was built from.
  LevelData levelData;
  std::string levelText;
  std::vector<LevelAsset> levelAssets;
  Ref<PlatformController> platform;
  Ref<ThemeVisualController> _themeVisualController;

  // The callback runs before these return, and only for a level that can be played.
  Result<> CreateLevelFromJson(std::string_view text, const std::function<void()>& callback = {});
  Result<> LoadLevel(const LevelAsset& level, const std::function<void()>& onDone = {});

  /// Asks the spawner for every note of the built level.
  void CreateBalls(Character& character);

  /// Appends the levels of the resource folders that lie past the end of the list.
  void AutoLoadData();
};
