/*
 * Chooses the Christmas or the normal look by the profile's flag. OnEnable leads to Refresh unless
 * that is prevented, and Refresh changes either sprites through Dress or colours through Recolor.
 * XmasAnimBackground overrides Refresh, so enabling it starts a clip.
 */
#include "themes/seasons/XmasEventUnit.h"

#include "engine/motion/AnimationPlayer.h"
#include "engine/ui/Image.h"
#include "framework/startup/GSystem.h"

namespace {
bool IsChristmas() { return GSystem::instance()->userData->isEnableXmasEvent; }
}  // namespace

void XmasEventUnit::OnEnable() {
  if (!preventRunWhenEnabled) Refresh();
}

void XmasEventUnit::Refresh() {
  if (overrideToChangeColorOnly) {
    IsChristmas() ? ChangeColorSpriteToXmas() : ChangeColorSpriteToNormal();
  } else {
    IsChristmas() ? ChangeSpriteToXmas() : ChangeSpriteToNormal();
  }
}

void XmasEventUnit::Recolor(Color odd, Color even) {
  for (std::size_t i = 0; i < imgArray.size(); ++i) {
    // A missing image still counts in i, so the colours of those after it do not shift.
    if (imgArray[i]) imgArray[i]->color = i % 2 == 0 ? even : odd;
  }
}

void XmasAnimBackground::Refresh() { anim->Play(IsChristmas() ? anim_ON : anim_OFF); }

REGISTER_COMPONENT(XmasEventUnit);
REGISTER_COMPONENT(XmasAnimBackground);
