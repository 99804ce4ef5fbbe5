#include "screens/views/SelectOrBuy.h"

#include "engine/ui/Label.h"

void SelectOrBuy::Offer(bool unlocked, std::optional<int> price) const {
  if (!unlocked && price) m_priceText->SetText(std::to_string(*price));
  m_buttonSelect->SetActive(unlocked);
  m_buttonBuy->SetActive(!unlocked);
}
