/*
 * Maps each theme to the function that builds its stage and registers one template per theme, then
 * adds the environment object with the holder under which stages go. A builder runs when its
 * template is built, not during registration.
 */
#include "scenes/stages/Stages.h"

#include "engine/core/EnumName.h"
#include "themes/lights/ThemeVisualController.h"
#include "themes/stage/EnvironmentHolder.h"

namespace {

struct StageRecipe {
  ThemeIndex theme;
  void (*build)(SceneObject& root, bool hasShow);
};

// Themes that come in an `_n` and `_v` pair share a builder and differ only in the show flag. The
// last row registers a template that builds nothing.
constexpr StageRecipe kStages[] = {
    {ThemeIndex::first, stage::BuildLaserHall},
    {ThemeIndex::sword, stage::BuildSwordField},
    {ThemeIndex::square_v, stage::BuildSquareTunnel},
    {ThemeIndex::tail_v, stage::BuildCometTails},
    {ThemeIndex::scifi_v, stage::BuildStarGate},
    {ThemeIndex::city_v, stage::BuildCity},
    {ThemeIndex::rock_n, stage::BuildRockArena},
    {ThemeIndex::rock_v, stage::BuildRockArena},
    {ThemeIndex::halloween_n, stage::BuildHauntedLane},
    {ThemeIndex::halloween_v, stage::BuildHauntedLane},
    {ThemeIndex::china_n, stage::BuildLanternRiver},
    {ThemeIndex::china_v, stage::BuildLanternRiver},
    {ThemeIndex::japan_n, stage::BuildBlossomPath},
    {ThemeIndex::japan_v, stage::BuildBlossomPath},
    {ThemeIndex::xmas_n, stage::BuildWinterVillage},
    {ThemeIndex::xmas_v, stage::BuildWinterVillage},
    {ThemeIndex::novisual_5in1, stage::BuildLagoon},
    {ThemeIndex::novisual_5level, stage::BuildFiveHills},
    {ThemeIndex::novisual_tamrel_cat, [](SceneObject&, bool) {}},
};

}  // namespace

void BuildStages(Scene& scene) {
  for (const StageRecipe& recipe : kStages) {
    const std::string name = EnumName(recipe.theme);
    // The show depends on the enum's name: rock_v has it, while rock_n, first and novisual_5in1 do
    // not. Renaming a theme can therefore change its stage. The recipe is copied because the
    // function outlives the loop.
    const auto build = [recipe, hasShow = name.ends_with("_v")](SceneObject& root) {
      recipe.build(root, hasShow);
    };
    scene.RegisterTemplate(EnvironmentHolder::ResourcePath(recipe.theme), {"theme_" + name, build});
  }

  SceneObject& root = scene.AddObject("Environment");
  root.Add<ThemeVisualController>();
  root.Add<EnvironmentHolder>().holder = root.AddChild("Stage");
}
