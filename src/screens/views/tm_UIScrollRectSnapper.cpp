/*
 * Brings the scrolled content to rest on a target. The end of a drag picks the nearest target and
 * the wheel picks a neighbour; both go through SelectTarget, which runs a single glide and selects
 * the target when it completes. A new drag or a disabled view stops the glide, and the target is
 * then not selected.
 */
#include "screens/views/tm_UIScrollRectSnapper.h"

#include <algorithm>

namespace {
constexpr float kSnapSeconds = 0.5f;
}

void tm_UIScrollRectSnapper::CollectTargets() {
  const auto found = Content().Object().GetAllInChildren<tm_UIScrollRectSnapperTarget>();
  m_managedSnapTargets.assign(found.begin(), found.end());
}

const tm_UIScrollRectSnapper::Targets& tm_UIScrollRectSnapper::KnownTargets() {
  // Looks again only while none are known; targets added after a successful search are not
  // noticed.
  if (m_managedSnapTargets.empty()) CollectTargets();
  return m_managedSnapTargets;
}

void tm_UIScrollRectSnapper::SelectTarget(tm_UIScrollRectSnapperTarget& target) {
  m_currentSnapTarget = target;
  m_currentSnappingTween.Stop();
  // The content moves against the target's own position: a target at x 300 is reached with the
  // content at -300. Each step is rounded to whole units.
  m_currentSnappingTween =
      Animate(*this)
          .To([this] { return Content().AnchoredPosition(); },
              [this](Vec2 position) { Content().SetAnchoredPosition(glm::round(position)); },
              -target.GetSnappingTarget(), kSnapSeconds)
          .OnComplete(Bind(target, &tm_UIScrollRectSnapperTarget::Select));
}

// A glide that outlived the view would select something behind the player's back.
void tm_UIScrollRectSnapper::OnDisable() {
  ScrollView::OnDisable();
  m_currentSnappingTween.Stop();
}

void tm_UIScrollRectSnapper::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  // Otherwise the glide would go on moving the content against the finger.
  m_currentSnappingTween.Stop();
}

void tm_UIScrollRectSnapper::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  const Targets& targets = KnownTargets();
  const auto nearest = std::ranges::min_element(targets, {}, [this](const auto& target) {
    // The sum is zero when the content rests on the target. With the content at -280, a target at
    // 300 is 20 away and one at 600 is 320 away, so the first wins.
    return glm::length(target->GetSnappingTarget() + Content().AnchoredPosition());
  });
  if (nearest != targets.end()) SelectTarget(**nearest);
}

void tm_UIScrollRectSnapper::OnWheel(float notches) {
  const Targets& targets = KnownTargets();
  // From index 2, a positive notch leads to 1, any other to 3. With no current target, find gives
  // the end: among four targets that is 4, so a positive notch picks the last and any other is out
  // of range and ignored.
  const auto index =
      std::ranges::find(targets, m_currentSnapTarget) - targets.begin() + (notches > 0 ? -1 : 1);
  if (index >= 0 && index < std::ssize(targets)) SelectTarget(*targets[index]);
}

REGISTER_COMPONENT(tm_UIScrollRectSnapperTarget);
REGISTER_COMPONENT(tm_UIScrollRectSnapper);
