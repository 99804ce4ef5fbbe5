/*
 * Switches between the Select and Buy buttons, so that one of them shows at a time. The price text
 * and its icon are touched only while the item is locked, since Buy is hidden otherwise.
 */
#include "screens/views/SelectOrBuy.h"

#include "engine/ui/Label.h"
#include "framework/localization/LocalizeManager.h"

namespace {

void ShowVideoIcon(const SelectOrBuy& pair, bool video) {
  if (pair.m_priceIcon) pair.m_priceIcon->SetActive(!video);
  if (pair.m_videoIcon) pair.m_videoIcon->SetActive(video);
}

}  // namespace

void SelectOrBuy::Offer(bool unlocked, std::optional<int> price) const {
  // A locked item without a price still shows Buy, with the text and icon it had before.
  if (!unlocked && price) {
    m_priceText->SetText(std::to_string(*price));
    ShowVideoIcon(*this, false);
  }
  m_buttonSelect->SetActive(unlocked);
  m_buttonBuy->SetActive(!unlocked);
}

void SelectOrBuy::OfferForVideo(bool unlocked) const {
  if (!unlocked) {
    m_priceText->SetText(LocalizeManager::GetText("Free", "Free"));
    ShowVideoIcon(*this, true);
  }
  m_buttonSelect->SetActive(unlocked);
  m_buttonBuy->SetActive(!unlocked);
}
