// The active widgets of all canvases in drawing order, as they are at one moment. It must not outlive a
// change of the scene.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/Graphic.h"

class WidgetList {
 public:
  /// A widget with what it inherits from those above it.
  struct Entry {
    UiRect* rect = nullptr;
    Color tint = colors::kWhite;
    /// In screen pixels.
    Rect clip;
    int order = 0;
    bool touchable = true;

    const std::vector<Ref<Graphic>>& Graphics() const { return rect->graphics_; }
    /// The part of the screen that it shows on; empty when it is clipped away or transparent.
    Rect ShownBounds(float overhang = 0) const;
  };

  WidgetList();

  SceneObject* HitTest(Vec2 screenPoint) const;
  /// From the topmost opaque full-screen image on, or all if there is none.
  std::span<const Entry> Uncovered() const;
  bool CoversScreen() const;

 private:
  void Collect(const SceneObject& object, Entry entry);

  std::vector<Entry> entries_;
};
