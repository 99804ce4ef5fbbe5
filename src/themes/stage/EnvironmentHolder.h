// Decides which stage to show, and builds it.
#pragma once

#include <string>
#include <vector>

#include "framework/Singletons.h"
#include "themes/ThemeIndex.h"
#include "themes/stage/SceneConfig.h"

class Camera;
class Player;

class EnvironmentHolder : public Quendral::Utils::SingletonMono<EnvironmentHolder> {
 public:
  /// Has no set: the pack's background shows.
  static constexpr ThemeIndex kPlainTheme = ThemeIndex::novisual_tamrel_cat;

  bool fogEnable = true;
  std::vector<SceneConfig> sceneConfigArr;
  Ref<Player> player;
  Ref<Camera> mainCamera;
  Ref<SceneObject> holder;
  Ref<SceneObject> currentTheme;

  static std::string ResourcePath(ThemeIndex theme);
  /// By the profile's forced theme, the seasons and the visual-scene switch.
  static ThemeIndex GetThemeIndex(std::string_view themeName);
  /// From a name or a number, which need not be a stage's.
  static ThemeIndex GetThemeVisualIndex(std::string_view name);
  static ThemeIndex GetThemeNoVisualIndex(ThemeIndex visualIndex);

  /// Adds the chosen stage; an earlier one stays.
  void LoadScene(std::string_view themeName);
  /// Adds exactly this stage, or the plain one when there is none such.
  void LoadTheme(ThemeIndex theme);
  void SetConfigSceneIndex(int /*index*/) {}

  void OnCreate() override;
};
