/*
 * Turns a requested theme name into a stage under the holder. LoadScene gets the theme from
 * GetThemeIndex and passes it to LoadTheme, which finds the template and instantiates it. The
 * active theme is stored before the stage is built, so code that runs during the build reads the
 * new one.
 */
#include "themes/stage/EnvironmentHolder.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "framework/startup/GSystem.h"
#include "gameplay/play/GamePlayConstant.h"
#include "themes/colors/ColorControllerThemes5To8.h"
#include "themes/lights/ThemeVisualController.h"

std::string EnvironmentHolder::ResourcePath(ThemeIndex theme) { return "Theme/theme_" + EnumName(theme); }

ThemeIndex EnvironmentHolder::GetThemeIndex(std::string_view themeName) {
  const UserData& profile = *GSystem::instance()->userData;
  GamePlayConstant& constants = *GamePlayConstant::Instance();
  // A forced theme beats the name, the seasons and the visual switch; 0 or less means that none is
  // forced.
  if (profile.forceTheme > 0) {
    constants.themeActive = ThemeIndex(profile.forceTheme);
    return constants.themeActive;
  }

  ThemeIndex visual = GetThemeVisualIndex(themeName);
  Log::Info("LoadScene themeVisual {}", EnumName(visual));
  if (profile.isEnableHalloweenEvent) visual = ThemeIndex::halloween_v;
  // Comes after Halloween, so Christmas wins when both flags are set.
  if (profile.isEnableXmasEvent) visual = ThemeIndex::xmas_v;
  const ThemeIndex nonVisual = GetThemeNoVisualIndex(visual);
  Log::Info("LoadScene themeNonVisual {}", EnumName(nonVisual));

  // These two are used as they are, even when visual scenes are switched off.
  const bool hasNoShow = visual == ThemeIndex::novisual_5in1 || visual == ThemeIndex::novisual_5level;
  return hasNoShow || constants.isCheat_visualSync || profile.isEnableVisualScene ? visual : nonVisual;
}

ThemeIndex EnvironmentHolder::GetThemeVisualIndex(std::string_view name) {
  if (const auto named = EnumFromName<ThemeIndex>(name)) return *named;
  // Text that is neither a theme's name nor a number gives square_v.
  return ThemeIndex(ParseInt(name).value_or(int(ThemeIndex::square_v)));
}

ThemeIndex EnvironmentHolder::GetThemeNoVisualIndex(ThemeIndex visualIndex) {
  // For square_v this looks up square_n. A name without "_v" stays the same and finds its own
  // theme, and a twin that the enum lacks gives sword.
  const std::string twin = Strings::Replace(EnumName(visualIndex), "_v", "_n");
  return EnumFromName<ThemeIndex>(twin).value_or(ThemeIndex::sword);
}

void EnvironmentHolder::LoadScene(std::string_view themeName) {
  const ThemeIndex theme = GetThemeIndex(themeName);
  Log::Info("LoadScene {} {}", themeName, EnumName(theme));
  LoadTheme(theme);
}

void EnvironmentHolder::LoadTheme(ThemeIndex theme) {
  GamePlayConstant::Instance()->themeActive = theme;
  const Template* recipe = Scene::Current().FindTemplate(ResourcePath(theme));
  if (!recipe) {
    Log::Error("There is no stage {}", ResourcePath(theme));
    currentTheme = nullptr;
    // The check ends the recursion when the plain theme has no template either. The inner call
    // also makes the plain theme the active one.
    if (theme != kPlainTheme) LoadTheme(kPlainTheme);
    return;
  }

  currentTheme = Instantiate(*recipe, holder.Get());
  if (theme == ThemeIndex::first) return;
  if (auto* controller = currentTheme->Get<ColorControllerTheme7>()) {
    ThemeVisualController::Instance()->colorControllerTheme7 = controller;
  }
}

// The loop counts on each child leaving the holder at once; with a delayed removal the count would
// not fall and it would not end.
void EnvironmentHolder::OnCreate() {
  while (holder && holder->ChildCount() > 0) holder->Child(0).DestroyNow();
}

REGISTER_COMPONENT(EnvironmentHolder);
