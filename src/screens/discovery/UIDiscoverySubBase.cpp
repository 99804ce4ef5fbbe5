/*
 * Fills a discovery section's list view with cells on demand. SetItemCount gives the list a count,
 * and the list asks OnGetItemByIndex for each cell that it needs. A shelf counts one item more
 * than it has songs, and the extra index at the end becomes the spacer.
 */
#include "screens/discovery/UIDiscoverySubBase.h"

#include "framework/localization/LocalizeManager.h"
#include "screens/discovery/UIDiscovery.h"
#include "screens/discovery/UIDiscoveryItemBase.h"
#include "services/analytics/GameAnalyticEvents.h"

void UIDiscoverySubBase::LoadingImgSet(bool shown) {
  if (loadingImg) loadingImg->SetActive(shown);
}

std::string UIDiscoverySubBase::LocalizedTitle() const {
  return LocalizeManager::GetText(MenuTitle(), MenuTitle());
}

void UIDiscoverySubBase::SetItemCount(int count, bool resetPosition) {
  // Only the first call hands over the provider and the settings; later calls just change the
  // count.
  if (loopListView->IsInitialized()) return loopListView->SetCount(count, resetPosition);
  const auto provider = [this](ListView& list, int index) { return OnGetItemByIndex(list, index); };
  loopListView->Init(count, provider, CopyDefaultInitParamDiscovery());
}

void UIDiscoveryShelf::ShowList(bool resetPosition) {
  SetItemCount(int(originalDataList.size()) + 1, resetPosition);
  LoadingImgSet(false);
  if (emptyNote) emptyNote->SetActive(originalDataList.empty());
}

SceneObject* UIDiscoveryShelf::OnGetItemByIndex(ListView& list, int index) {
  // With three songs the count is 4: indices 0 to 2 are songs and 3 is the spacer.
  if (index == std::ssize(originalDataList)) return &list.NewCell(kSpacerTemplate);
  return UIDiscoveryItemBase::NewCell(list, kind_.cellTemplate, originalDataList, index, kind_.placement);
}

void UIDiscoveryShelf::OnClick_SeeAll() {
  UIDiscovery::Find()->OpenSongList(LocalizedTitle(), originalDataList, kind_.placement, kind_.analyticsKey);
  GameAnalyticEvents::LogSeeMoreClick(kind_.analyticsKey);
}

REGISTER_COMPONENT(UIDiscoverySubBase);
REGISTER_COMPONENT(UIDiscoveryShelf);
