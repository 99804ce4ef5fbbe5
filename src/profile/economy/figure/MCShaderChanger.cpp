/*
 * Chooses the shading of the glow material by asking whether one of the listed menus is showing.
 * The choice is made only when CheckShader runs, so a menu that opens or closes later counts from
 * the next call.
 */
#include "profile/economy/figure/MCShaderChanger.h"

#include <algorithm>
#include <array>

#include "framework/GUI.h"

namespace {

constexpr std::array kMenus{GUIName::GUI_UIMainMenuHandler, GUIName::GUI_UIShopHandler,
                            GUIName::GUI_UIContinueHandler, GUIName::GUI_UIContinue_NewStarConditionHandler,
                            GUIName::GUI_UIResultHandler,   GUIName::GUI_UIResult_NewStarConditionHandler};

}  // namespace

void MCShaderChanger::CheckShader() {
  if (!matGlowSword) return;
  const GUIManager* screens = GUIManager::instance();
  // Without a GUI manager this counts as play.
  const bool overMenu =
      screens && std::ranges::any_of(kMenus, [&](int menu) { return screens->IsShowed(menu); });
  // An unset shading leaves the material as it is.
  if (const auto& shader = overMenu ? shader2 : shader1) matGlowSword->shading = *shader;
}

REGISTER_COMPONENT(MCShaderChanger);
