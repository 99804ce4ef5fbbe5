// Turns a finger into presses, clicks and drags of widgets. One finger at a time operates them.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Pointer.h"

class SceneObject;
struct Touch;

class PointerRouter {
 public:
  /// A finger that has moved this share of the screen's shorter side is dragging.
  static constexpr float kDragThreshold = 0.018f;

  /// The object whose press handlers get a touch on `hit`.
  static SceneObject* PressTarget(SceneObject* hit);
  static bool AnswersPress(const SceneObject& object);

  void Step();

 private:
  /// An object for as long as it has not been switched off: a reused cell is no longer the one touched.
  struct Held {
    Ref<SceneObject> object;
    std::uint32_t deactivations = 0;

    static Held Of(SceneObject* object);
    SceneObject* Get() const;
  };

  void Begin(const Touch& touch);
  void Move(Vec2 position);
  void End(bool mayClick);
  void DropLostTargets();
  void BeginDrag();
  void EndDrag();
  void Release();

  bool touching_ = false;
  PointerEvent event_;
  Held pressed_, dragged_;
  std::vector<Held> draggable_;  // nearest first
};
