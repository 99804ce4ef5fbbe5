/*
 * Adds to the shared shop the skill text, the scroll list of each tab, the time spent and, if a
 * test option says so, a song start after an unlock. Hide clears the selection, and SetSkillDesc
 * picks the equipped item at the next Show, so each visit begins with what the player wears. The
 * song start goes through a hidden song cell and is finished one frame later.
 */
#include "profile/economy/UIShop.h"

#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/GUI.h"
#include "framework/localization/LocalizeManager.h"
#include "gameplay/level/LevelManager.h"
#include "profile/economy/ShopItems.h"
#include "profile/economy/figure/MCShaderChanger.h"
#include "screens/views/MainMenuView.h"
#include "screens/views/SongItemController.h"
#include "screens/views/UIMainMenu.h"
#include "services/abtest/ABTestManagerBase.h"
#include "services/analytics/TimeInAnalyticEvents.h"

using namespace RUverevave::ABTest;

// One inactive cell is made here and reused by every PlaySong, which only gives it new data.
void UIShop::OnCreate() {
  ShopScreen::OnCreate();
  SceneObject& cell = Instantiate(songCellTemplate, Object());
  cell.SetActive(false);
  songItem = cell.Get<SongItemController>();
}

// SetSkillDesc may set the selection without a refresh, so the controls stay hidden until the
// player picks something.
bool UIShop::Show(const GUIParams& parameters) {
  timeLog_ = 0;
  Open(MessageBusType::TRIGGER_SKIN_SHOP);
  MCShaderChanger::Instance()->CheckShader();
  Controls().SetActive(false);
  go_bg->SetActive(!IsOverPlay());
  SetSkillDesc();
  return GUIBase::Show(parameters);
}

// The selection is cleared after AnnounceClosing, whose messages can still lead to a refresh that
// reads it.
void UIShop::Hide(const GUIParams& parameters) {
  GUIBase::Hide(parameters);
  MCShaderChanger::Instance()->CheckShader();
  AnnounceClosing(MessageBusType::TRIGGER_SKIN_SHOP);
  selectedShopItemData.reset();
  TimeInAnalyticEvents::Instance()->LogTimeInShop(timeLog_, placeLog_);
}

void UIShop::OnFrame() {
  GUIBase::OnFrame();
  timeLog_ += Time::Delta();
}

// The controls are switched on before the base refresh, because that may reach CheckEquipped,
// which switches them off again for an equipped item.
void UIShop::RefreshUI() {
  if (!selectedShopItemData) return;
  Controls().SetActive(true);
  ShopScreen::RefreshUI();
  SetSkillDesc();
}

void UIShop::OnItemUnlocked() {
  if (ABTestManagerBase::Instance()->GetABTestOption(ABTestName::ABTEST_PLAY_ONUNLOCK_SHOPITEM) ==
      ABTestOption::ABTEST_PLAY_ONUNLOCK_SHOPITEM::ON) {
    PlaySong();
  }
}

// The cell gets StartSong as its action and is then clicked by code, so the start takes the same
// way as a tap in the song list.
void UIShop::PlaySong() {
  if (!GUIManager::instance()->IsShowed(GUIName::GUI_UIMainMenuHandler)) return;
  songItem->SetData(LevelManager::Instance()->currentLevel, Bind(*this, &UIShop::StartSong));
  songItem->OnPlayClick();
}

void UIShop::StartSong(const LevelAsset& level) { StartRoutine(StartSongNextFrame(level)); }

// A frame later, so that the unlock's reports, sent after this, still find the menu that the song hides:
// they tell by it where the shop was.
Routine UIShop::StartSongNextFrame(LevelAsset level) {
  // The level is a parameter by value, so the coroutine still owns it when it resumes, after the
  // caller's reference may be gone.
  co_await NextFrame();
  LevelManager::Instance()->SetLevel(level);
  Hide({});
  // As the menu's own Start, which sends the player to buy a level that is still locked.
  GUIManager::instance()
      ->GetGUI<UIMainMenu>(GUIName::GUI_UIMainMenuHandler)
      ->m_menuView->OnButton_StartGame();
}

// Rows unlocked by daily reward are listed only while that test option is on; other rows always
// are.
bool UIShop::Lists(const ShopData& row) const {
  return !row.UnlocksBy(ShopUnlockType::DailyReward) ||
         ABTestManagerBase::Instance()->GetABTestOption(ABTestName::ABTEST_DAILYREWARD) ==
             ABTestOption::ABTEST_DAILYREWARD::ON;
}

void UIShop::ShowList(int tab) {
  weaponScrollView->SetActive(tab == kBladeTab);
  skinScrollView->SetActive(tab == kSkinTab);
}

void UIShop::CheckEquipped() {
  ShopScreen::CheckEquipped();
  if (shop_items::IsEquipped(*selectedShopItemData)) Controls().SetActive(false);
}

// Selects the open tab's equipped item if nothing is selected. The panel is hidden for "NotASkill"
// and also when the text comes out empty.
void UIShop::SetSkillDesc() {
  if (!selectedShopItemData) selectedShopItemData = EquippedItem(weaponToggle->IsOn() ? kBladeTab : kSkinTab);
  const auto& item = selectedShopItemData;
  const bool hasSkill = item && item->Skill != "NotASkill";
  const std::string text =
      hasSkill ? Format(LocalizeManager::GetText(item->Skill, ""), item->SkillNumber) : "";
  skillDesc->SetActive(!text.empty());
  skillDesc->GetInChildren<Label>(true)->SetText(text);
}

// The parent of the equip button, so switching it affects everything placed beneath it.
SceneObject& UIShop::Controls() const { return *btnEquip->Object().Parent(); }

REGISTER_COMPONENT(UIShop);
REGISTER_COMPONENT(UIShopHandler);
