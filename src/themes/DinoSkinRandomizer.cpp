/*
 * Deals theme packs from the back of a shuffled list of pointers into the theme table. A theme
 * change refills that list, and a draw reshuffles it once the counter has run down to zero.
 */
#include "themes/DinoSkinRandomizer.h"

#include "framework/startup/GSystem.h"
#include "framework/utils/IListExtensions.h"
#include "themes/tm_DBTheme.h"

void DinoSkinRandomizer::OnCreate() {
  tm_DBTheme& themes = *tm_DBTheme::Instance();
  OnThemeChanged(themes.GetCurrentTheme());
  themes.sig_OnThemeChanged.Connect(*this, &DinoSkinRandomizer::OnThemeChanged);
}

void DinoSkinRandomizer::OnThemeChanged(const ThemePack& current) {
  m_validPacks.clear();
  // Zero makes the next draw shuffle the new list; with 3 packs the draws then take indices 2, 1
  // and 0.
  m_randomIndexCounter = 0;
  for (const auto& [name, pack] : tm_DBTheme::Instance()->GetAllThemes()) {
    if (name == current.m_Name) continue;
    // Always asked: the question is what records a free pack as unlocked.
    const bool isUnlocked = GSystem::instance()->dinoUserData->IsUnlocked(pack);
    if (isUnlocked || !m_unlockedPacksOnly) m_validPacks.push_back(&pack);
  }
}

void DinoSkinRandomizer::Suffle() {
  IListExtensions::Shuffle(m_validPacks);
  m_randomIndexCounter = m_validPacks.size();
}

const ThemePack* DinoSkinRandomizer::GetRandomPack() {
  if (m_validPacks.empty()) return nullptr;
  if (m_randomIndexCounter == 0) Suffle();
  return m_validPacks[--m_randomIndexCounter];
}

REGISTER_COMPONENT(DinoSkinRandomizer);
