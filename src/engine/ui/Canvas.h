// The top of a tree of widgets. It covers the screen and scales its units to pixels, which are the world
// space of widgets. Inside another canvas it only gives its part of the tree a sorting order of its own.
#pragma once

#include <optional>

#include "engine/ui/Widget.h"

class Camera;

class Canvas final : public Widget {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  explicit Canvas(int order = 0) : sortingOrder(order) {}

  /// Higher orders are drawn later and touched first.
  int sortingOrder;
  /// The camera that the screen belongs to. Widgets are drawn over every camera, whichever it is.
  Ref<Camera> camera;

  /// 0 scales by the screen's width and 1 by its height. Until it is set, the reference size always fits.
  void SetMatch(float match);
  float Match() const;
  /// Pixels per unit.
  float Scale() const { return Object().WorldScale().x; }
  bool IsRoot() const { return root_; }
  /// Follows the screen's size; the engine calls it.
  void FitScreen();

  void OnAttach() override;
  void OnEnable() override;
  void OnParentChanged() override;

 private:
  void FindPlace();

  std::optional<float> match_;
  bool root_ = false;
};
