/*
 * Fills a list view with ranking rows and scrolls to the player's own row if its cell was built
 * during Init.
 */
#include "profile/social/RankUI.h"

#include "engine/ui/ListView.h"
#include "profile/social/FriendItemController.h"

void RankUI::Show(std::vector<ParseVumo::RankProfile> rows) {
  constexpr int kRowsAbovePlayer = 2;
  rankLists = std::move(rows);
  // Must be reset before Init, because OnGetItemByIndex sets it while the list asks for cells; an
  // index from earlier rows would scroll to the wrong place.
  _selfIndexToScrollTo = -1;
  loopListView->Init(int(rankLists.size()), std::bind_front(&RankUI::OnGetItemByIndex, this));
  if (_selfIndexToScrollTo >= 0) loopListView->MoveTo(_selfIndexToScrollTo - kRowsAbovePlayer);
}

SceneObject* RankUI::OnGetItemByIndex(ListView& list, int index) {
  if (index < 0 || index >= std::ssize(rankLists)) return nullptr;
  if (FriendItemController::IsPlayer(rankLists[index])) _selfIndexToScrollTo = index;
  SceneObject& cell = list.NewCell(kRowTemplate);
  cell.Get<FriendItemController>()->SetData(rankLists[index], index);
  return &cell;
}

REGISTER_COMPONENT(RankUI);
