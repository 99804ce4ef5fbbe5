/*
 * Pairs images with sprites by index: CollectImagesFor fills the lists, and Dress puts one of them
 * on the images.
 */
#include "themes/seasons/SeasonalUnit.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void SeasonalUnit::CollectImagesFor(std::vector<Sprite>& seasonal) {
  imgArray = AllUnder<Image>(Object());
  // With no images below, both sprite lists keep what they had.
  if (imgArray.empty()) return;
  sprArrayNormal.clear();
  for (const auto& image : imgArray) sprArrayNormal.push_back(image->sprite);
  seasonal.assign(imgArray.size(), Sprite());
}

void SeasonalUnit::Dress(const std::vector<Sprite>& sprites) {
  for (std::size_t i = 0; i < imgArray.size(); ++i) {
    if (imgArray[i] && i < sprites.size()) {
      imgArray[i]->sprite = sprites[i];
    } else if (!std::exchange(hasReportedGap_, true)) {
      // One flag covers all gaps, so a unit logs only its first and still dresses the other
      // images.
      Log::Error("{}: seasonal image {} or its sprite is missing", Object().name, i);
    }
  }
}

REGISTER_COMPONENT(SeasonalUnit);
