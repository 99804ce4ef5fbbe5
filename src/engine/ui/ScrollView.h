// A masked window on content that is dragged along one axis and glides on.
//
// It makes its children "Viewport" and, in that, "Content", which hangs from the top (or left) edge and spans
// the other axis. Give the content a size, or a layout and FitContent.
#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

class ScrollView : public Widget, public DragHandler {
 public:
  enum class Ends { Elastic, Clamped, Free };

  explicit ScrollView(Axis direction = kVertical) : direction_(direction) {}

  Ends ends = Ends::Elastic;
  bool inertia = true;
  /// The content moved, by whatever means; carries the normalized position.
  Event<float> onScrolled;

  Axis Direction() const { return direction_; }
  UiRect& Viewport() const { return *viewport_; }
  UiRect& Content() const { return *content_; }

  /// 0 at the start (top or left) and 1 at the end.
  virtual float NormalizedPosition() const;
  virtual void SetNormalizedPosition(float position);
  /// How far the content has moved up, or to the left, from its anchor.
  float Offset() const;
  void SetOffset(float offset);
  /// Of the content, in units per second.
  Vec2 Velocity() const;
  void StopMoving() { speed_ = 0; }
  bool IsDragged() const { return dragged_; }

  // Overrides call these too.
  void OnAttach() override;
  void OnLateFrame() override;
  void OnDisable() override;
  bool WantsDrag(Vec2 direction) const override;
  bool OnGrab() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  struct Range {
    float min = 0, max = 0;
  };

  /// The offsets at which the content rests.
  virtual Range RestRange() const;
  virtual void OnContentMoved() {}
  float ViewLength() const { return Viewport().Size()[direction_]; }
  /// The part of a vector that points the way in which the offset grows, and back.
  float Along(Vec2 vector) const { return direction_ == kVertical ? vector.y : -vector.x; }
  Vec2 ToVector(float along) const { return direction_ == kVertical ? Vec2(0, along) : Vec2(-along, 0); }
  void ClampOffset();

 private:
  void MoveContent(float offset);
  float Overshoot(float offset) const;
  void Glide(float seconds);

  Axis direction_;
  Ref<UiRect> viewport_, content_;
  bool dragged_ = false;
  float pulledTo_ = 0;  // where the finger would have the content if the ends did not hold it back
  float speed_ = 0, lastOffset_ = 0, draggedThisFrame_ = 0;
};
