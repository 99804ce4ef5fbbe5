// Looks along its object's +z and draws what it sees into a part of the screen or of a texture.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

class RenderTexture;

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  static constexpr const char* kMainTag = "MainCamera";

  /// The first live camera whose object has the main tag, if any.
  static Camera* Main();

  /// The viewport in pixels of the screen or target texture.
  Rect PixelRect() const;
  float Aspect() const;
  /// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  /// The same with x and y from 0 to 1 across the viewport.
  Vec3 ViewportToWorld(Vec3 point) const;
  /// Starts on the near plane.
  Ray ScreenRay(Vec2 screen) const;
  View CurrentView() const;

  void OnEnable() override;
  void OnDisable() override;

  bool orthographic = true;
  /// Half the height seen, in units.
  float orthographicSize = 5;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.3f, farClip = 1000;
  /// Cameras of greater depth draw later.
  float depth = 0;
  /// When off, what earlier cameras drew shows through.
  bool clears = true;
  Color backgroundColor = colors::kBlack;
  /// In shares of the target.
  Rect viewport{{0, 0}, {1, 1}};
  /// One bit for each layer that it sees.
  std::uint32_t layerMask = ~0U;
  std::shared_ptr<RenderTexture> targetTexture;

  Event<> onBeforeDraw, onAfterDraw;

 private:
  /// Half the width and height seen at a distance.
  Vec2 HalfExtent(float distance) const;
};
