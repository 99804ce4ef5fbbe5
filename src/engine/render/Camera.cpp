/*
 * Converts between world space, the camera's own space and pixels. The conversions share
 * `PixelRect` for the area drawn into and `HalfExtent` for how much is seen at a depth, so picking
 * agrees with the projection. While enabled, a camera is listed with the renderer, where `Main`
 * searches in order of enabling.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

Camera* Camera::Main() {
  for (Camera* camera : Renderer::Current().cameras_) {
    if (camera->Object().tag == kMainTag) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { Renderer::Current().cameras_.push_back(this); }

// The renderer's list holds plain pointers, so a camera must leave it before it dies.
void Camera::OnDisable() { std::erase(Renderer::Current().cameras_, this); }

Rect Camera::PixelRect() const {
  const Vec2 size = targetTexture ? Vec2(targetTexture->Size()) : Device::Current().ScreenSize();
  // A viewport from 0.5 to 1.5 on a target 800 wide is cut to pixels 400 to 800, and the aspect
  // follows the cut width.
  return Rect{viewport.min * size, viewport.max * size}.Intersection({Vec2(0), size});
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.IsEmpty() ? 1 : pixels.Width() / pixels.Height();
}

Vec2 Camera::HalfExtent(float distance) const {
  const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {height * Aspect(), height};
}

View Camera::CurrentView() const {
  // A frustum is given by its extent on the near plane.
  const Vec2 half = HalfExtent(nearClip);
  const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  return {
      .viewport = PixelRect(),
      .worldToView = glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position()),
      .projection = project(-half.x, half.x, -half.y, half.y, nearClip, farClip)};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec3 seen = glm::inverse(Object().Rotation()) * (world - Object().Position());
  const Rect pixels = PixelRect();
  // With an orthographic size of 5 and 600 pixels of height, a point 2.5 units up lands 2.5 / 5 *
  // 300 = 150 pixels above the centre.
  return {pixels.Center() + Vec2(seen) / HalfExtent(seen.z) * pixels.Size() / 2.0f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 seen{(Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z};
  return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Rect pixels = PixelRect();
  // The lower limit of one pixel avoids dividing by zero when the viewport is empty.
  return ViewportToWorld({(Vec2(screen) - pixels.min) / glm::max(pixels.Size(), 1.0f), screen.z});
}

Ray Camera::ScreenRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorld({screen, nearClip});
  return {origin, glm::normalize(ScreenToWorld({screen, nearClip + 1}) - origin)};
}

REGISTER_COMPONENT(Camera);
