/*
 * Fills the list with the level manager's levels and keeps one of them selected. Show builds the
 * cells and then connects the caller's listeners. A cell that is chosen calls OnSongItemChosed,
 * which sets up the offer for that level and raises sig_OnSongSelected. The selection itself is
 * read back from the song view when a cell is made.
 */
#include "screens/views/UIMainMenu.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/LevelManager.h"
#include "screens/views/MainMenuView.h"
#include "screens/views/SongItemController.h"
#include "screens/views/SongView.h"

namespace {

constexpr int kCheatCoins = 10000;

// Drops what this owner had connected before adding the new listener, so repeated openings do not
// stack up calls. An empty function leaves the owner with no listener.
template <class... Args>
void Replace(Event<Args...>& event, const Tracked& owner, std::function<void(Args...)> listener) {
  event.Disconnect(owner);
  if (listener) event.Connect(owner, std::move(listener));
}

}  // namespace

bool UIMainMenu::Show(const GUIParams& parameters) {
  GenerateItem();
  // A parameter that is not given leaves the listener of an earlier opening in place.
  if (parameters.Count() > 0)
    Replace(sig_OnSongSelected, caller_, parameters.Get<LevelManager::SongSelected>(0));
  if (parameters.Count() > 1) Replace(m_menuView->sig_OnStartGame, caller_, parameters.Get<Action>(1));
  return GUIBase::Show(parameters);
}

void UIMainMenu::GenerateItem() {
  // Fetched once and kept as a pointer, so the list must outlive this screen.
  if (!levels) levels = &LevelManager::Instance()->GetLevels();
  // Making a cell may choose its level, which must not displace one that was made current from outside.
  const LevelAsset current = LevelManager::Instance()->currentLevel;
  loopListView->Init(int(levels->size()),
                     [this](ListView& list, int index) { return OnGetItemByIndex(list, index); });
  // When no cell shows that level, it is chosen directly, so that the offer and the listeners
  // still return to it.
  if (!SetSelectedSong(current)) OnSongItemChosed(current);
}

SceneObject* UIMainMenu::OnGetItemByIndex(ListView& list, int index) {
  auto& cell = *list.NewCell(kCellTemplate).Get<SongItemController>();
  cell.SetData(levels->at(index), Bind(*this, &UIMainMenu::OnSongItemChosed));
  const auto& selected = m_songView->GetCurrentSelectedLevelAssets();
  // Both states are set outright, so the cell's look does not depend on what it showed before.
  // Levels are compared by ID, and with nothing selected the cell is deselected.
  selected && selected->ID == cell.GetLevelAsset().ID ? cell.Select() : cell.Deselect();
  return &cell.Object();
}

SongItemController* UIMainMenu::SetSelectedSong(const LevelAsset& level) {
  for (const SceneObject* object : loopListView->Cells()) {
    auto* cell = object->Get<SongItemController>();
    if (cell->GetLevelAsset().ID != level.ID) continue;
    cell->Select();
    return cell;
  }
  return nullptr;
}

void UIMainMenu::RevealCurrentLevel() {
  const auto found = std::ranges::find(*levels, LevelManager::Instance()->currentLevel.ID, &LevelAsset::ID);
  // A current level that is not in the list falls back to the first entry.
  const int index = found == levels->end() ? 0 : int(found - levels->begin());
  // The offset is a third of the viewport's height: 300 for a height of 900. Scrolling comes
  // before selecting, because SetSelectedSong finds only levels that have a cell.
  loopListView->MoveTo(index, loopListView->Viewport().Size().y / 3);
  loopListView->Refresh();
  if (!levels->empty()) SetSelectedSong(levels->at(index));
}

void UIMainMenu::OnSongItemChosed(const LevelAsset& level) {
  const bool unlocked =
      level.unlockType == UnlockType::FREE || GSystem::instance()->dinoUserData->IsUnlocked(level);
  if (level.unlockType == UnlockType::UNLOCK_BY_ADS) {
    OfferForVideo(unlocked);
  } else {
    // A level for coins passes its price, such as 500; other types that reach this branch pass no
    // price.
    Offer(unlocked,
          level.unlockType == UnlockType::UNLOCK_BY_COIN ? std::optional(level.coinToUnlock) : std::nullopt);
  }
  sig_OnSongSelected.Raise(level);
}

void UIMainMenu::SetHighScoreText(const std::string& levelName, int bestScore) {
  highScoreText->SetText(
      fmt::format("\"{}\" \n {}: {}", levelName, LocalizeManager::GetText("Best"), bestScore));
}

void UIMainMenu::OnSongListClick() { listViewContainer->SetActive(true); }

void UIMainMenu::OnSongListSelect(int index) {
  currentSongIndex = index;
  listViewContainer->SetActive(false);
}

void UIMainMenu::CheatCoin() { GSystem::instance()->dinoUserData->AddCoin(kCheatCoins); }

REGISTER_COMPONENT(UIMainMenu);
REGISTER_COMPONENT(UIMainMenuHandler);
