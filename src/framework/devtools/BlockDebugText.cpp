/*
 * Switches its object off on enabling unless the content tool is on, and turns numbers into digit
 * sprites.
 */
#include "framework/devtools/BlockDebugText.h"

#include "catalogue/tools/ContentToolManager.h"
#include "engine/render/SpriteRenderer.h"

void BlockDebugText::OnEnable() { Object().SetActive(ContentToolManager::IsToolEnabled()); }

void BlockDebugText::SetNumber(int number) {
  if (!Object().IsActiveSelf()) return;
  // The sign is dropped: -1234 leaves -234 and shows 2, 3, 4, while 1005 shows only 5.
  const std::string text = std::to_string(std::abs(number % 1000));
  for (std::size_t place = 0; place < digits.size(); ++place) {
    const bool isUsed = place < text.size();
    digits[place]->Object().SetActive(isUsed);
    if (isUsed) digits[place]->sprite = spriteAtlas[text.substr(place, 1)];
  }
}

REGISTER_COMPONENT(BlockDebugText);
