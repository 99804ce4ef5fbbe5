/*
 * Compares, on each frame, the bottom edge of this rect in viewport coordinates with -minBound,
 * and moves the header accordingly.
 */
#include "screens/core/HeaderHeightDetect.h"

#include "engine/ui/UiRect.h"

void HeaderHeightDetect::OnFrame() {
  if (!catalogHeader) return;
  const bool pinned = RectOf(*this).BoundsIn(*viewport).min.y >= -minBound;
  catalogHeader->SetParent(pinned ? &viewport->Object() : catalogHeaderParent.Get(), true);
  // Set after the parent, since an anchored position is relative to it.
  RectOf(*catalogHeader).SetAnchoredPosition(pinned ? Vec2(0, -minBound) : oldAnchoredPos);
  if (SceneObject* ground = catalogHeader->FindChild("Image")) ground->SetActive(pinned);
  btnGoToTop->SetActive(pinned);
}

REGISTER_COMPONENT(HeaderHeightDetect);
