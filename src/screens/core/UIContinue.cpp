/*
 * Writes the percentage still missing, while the slider and the stars show the part that was
 * reached.
 */
#include "screens/core/UIContinue.h"

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

void UIContinue::ShowProgress(const GUIParams& parameters) {
  constexpr std::array kStarThresholds{0.33f, 0.66f, 0.985f};
  percentPerfectCount = parameters.Get<int>(1);
  // For 70 the text reads "30%", and a slider running from 0 to 1 stands at 0.7, which lights two
  // stars.
  percentPerfect->SetText(std::to_string(100 - percentPerfectCount) + "%");
  valuePerfect->SetValue(float(percentPerfectCount) / 100);
  for (std::size_t i = 0; i < starActive.size(); ++i) {
    starActive[i]->SetActive(i < kStarThresholds.size() && valuePerfect->Value() > kStarThresholds[i]);
  }
}

REGISTER_COMPONENT(UIContinue);
REGISTER_COMPONENT(UIContinueHandler);
