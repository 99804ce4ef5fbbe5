/*
 * Builds one cell for each theme and tracks which pack is highlighted. Highlighting an unlocked
 * pack also makes it the game's theme, while a locked one is only previewed with its price. Buying
 * pays, unlocks and highlights again, and leaving on a locked pack goes back to the one noted on
 * entry.
 */
#include "screens/views/SkinShopView.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/startup/GSystem.h"
#include "screens/views/tm_UICharacterViewController.h"
#include "screens/views/tm_UIScrollRectSnapper.h"
#include "screens/views/tm_UIToastAnimator.h"
#include "themes/tm_DBTheme.h"

namespace {

DinoUserData& Record() { return *GSystem::instance()->dinoUserData; }

// For "Rex: likes rock" the name looked up is "Rex"; a bio without a colon is used whole.
std::string Invitation(const std::string& bio) {
  if (bio.empty()) return "";
  return Format(LocalizeManager::GetText("{0}: Unlock me!!!"),
                LocalizeManager::GetText(bio.substr(0, bio.find(':'))));
}

}  // namespace

void SkinShopView::OnCreate() {
  PackView::OnCreate();
  // PackView::OnCreate has to run first, because it sets m_currentTheme through OnThemeChanged.
  m_lastSelectedTheme = m_currentTheme;
  for (const auto& pair : tm_DBTheme::Instance()->GetAllThemes()) {
    auto& cell = *Instantiate(m_skinPrefab, *m_shopListHolder).Get<tm_UICharacterViewController>();
    cell.SetData(pair.value);
    m_packCollection.emplace_back(cell);
  }
}

void SkinShopView::OnThemeChanged(const ThemePack& pack) {
  PackView::OnThemeChanged(pack);
  // Only the address is kept, so the pack must outlive this view's use of it.
  m_currentTheme = &pack;
}

tm_UICharacterViewController* SkinShopView::CellOf(const ThemePack& pack) const {
  for (const auto& cell : m_packCollection) {
    if (cell->GetPackName() == pack.m_Name) return cell.Get();
  }
  return nullptr;
}

Routine SkinShopView::SnapToCurrent() {
  co_await EndOfFrame();
  if (const auto* cell = CellOf(*m_currentTheme)) m_scroller->SelectTarget(cell->GetScrollTarget());
  m_lastSelectedTheme = m_currentTheme;
}

void SkinShopView::SetSelectedItem(const ThemePack& pack) {
  if (auto* cell = CellOf(pack)) cell->Select();
}

void SkinShopView::Highlight(const ThemePack& pack) {
  const bool unlocked = Record().IsUnlocked(pack);
  m_currentTheme = &pack;
  if (unlocked) tm_DBTheme::Instance()->SetTheme(pack.m_Name);
  m_bioField->SetText(unlocked ? LocalizeManager::GetText(pack.m_Bio) : Invitation(pack.m_Bio));
  Offer(unlocked, pack.m_CoinToUnlock);
}

void SkinShopView::OnButton_Buy() {
  const ThemePack& pack = *m_currentTheme;
  if (!Record().IsUnlocked(pack)) {
    // When the coins do not suffice, the toast plays and nothing is unlocked or saved.
    if (!Record().SubtractCoin(pack.m_CoinToUnlock)) return m_notEnoughCoinToast->Play();
    Record().Unlock(pack);
    GSystem::instance()->SaveDinoUserData();
  }
  // The pack is unlocked by now, so this second highlight applies the theme and swaps Buy for
  // Select.
  Highlight(pack);
  OnButton_Select();
}

void SkinShopView::OnButton_Back() {
  if (!Record().IsUnlocked(*m_currentTheme)) Highlight(*m_lastSelectedTheme);
  m_viewManager->SwitchView(ViewName::MainMenu);
}

REGISTER_COMPONENT(SkinShopView);
