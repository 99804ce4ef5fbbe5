// A scroll view that settles on the nearest of its targets.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/ui/ScrollView.h"

// A place in the content where the view may stop. It holds no state of its own beyond the element
// that marks its position.
class tm_UIScrollRectSnapperTarget : public Component {
 public:
  Ref<UiRect> m_rootElement;
  // Raised when a glide arrives, not when it sets out.
  Event<> sig_OnSelected;

  void Select() const { sig_OnSelected.Raise(); }
  Vec2 GetSnappingTarget() const { return m_rootElement->AnchoredPosition(); }
};

class tm_UIScrollRectSnapper : public ScrollView {
 public:
  tm_UIScrollRectSnapper() : ScrollView(kHorizontal) {}

  /// Glides to the target, which is selected on arrival.
  void SelectTarget(tm_UIScrollRectSnapperTarget& target);

  void OnCreate() override { CollectTargets(); }
  void OnDisable() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  using Targets = std::vector<Ref<tm_UIScrollRectSnapperTarget>>;

  void CollectTargets();
  const Targets& KnownTargets();

  Targets m_managedSnapTargets;
  // The target last headed for. It stays set when a drag stops the glide, and the wheel counts its
  // steps from it.
  Ref<tm_UIScrollRectSnapperTarget> m_currentSnapTarget;
  Tween m_currentSnappingTween;
};
