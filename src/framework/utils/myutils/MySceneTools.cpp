#include "framework/utils/myutils/MySceneTools.h"

#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Trigger.h"
#include "engine/ui/Image.h"

namespace {

/// Throws when there is none.
Camera& MainCamera() { return *Ref<Camera>(Camera::Main()); }

void FadeImagesTo(Image& top, float brightness) {
  constexpr float kSeconds = 0.7f;
  for (Image* image : top.Object().GetAllInChildren<Image>()) {
    const Color target{brightness, brightness, brightness, image->color.a};
    Animate(*image).ColorTo(*image, target, kSeconds, Ease::Linear);
  }
}

}  // namespace

Vec3 MySceneTools::getAnchor(const Sprite& sprite) {
  return sprite ? Vec3((Vec2(0.5f) - sprite.pivot) * sprite.Size(), 1) : Vec3(0);
}

void MySceneTools::ResizeSpriteToScreen(SceneObject& object, const Camera& camera, float fitToScreenWidth,
                                        float fitToScreenHeight) {
  const auto* renderer = object.Get<SpriteRenderer>();
  if (!renderer || !renderer->sprite) return;
  const Vec2 screen = Device::Current().ScreenSize();
  const Vec2 view = screen * (2 * camera.orthographicSize / screen.y);
  const Vec2 filling = view / renderer->sprite.SizeInUnits();
  Vec3 scale(1);
  if (fitToScreenWidth != 0) scale = {filling.x / fitToScreenWidth, scale.y, 0};
  if (fitToScreenHeight != 0) scale = {scale.x, filling.y / fitToScreenHeight, 0};
  object.SetLocalScale(scale);
}

Vec2 MySceneTools::WorldToScreen(Vec3 position, const UiRect& canvas) {
  return Vec2(MainCamera().WorldToScreen(position)) - canvas.Size() / 2.f * canvas.Object().LocalScale().x;
}

bool MySceneTools::CheckInScreen(Vec3 position, Vec3 mainPosition, float extraZone, bool is3D) {
  constexpr float kNearDistance = 40;
  if (is3D) return glm::distance(position, mainPosition) < kNearDistance * (1 + extraZone);
  const Camera& camera = MainCamera();
  const Rect view = camera.PixelRect();
  const Vec2 fromCenter = glm::abs(Vec2(camera.WorldToScreen(position)) - view.Center()) / view.Size();
  return std::max(fromCenter.x, fromCenter.y) < 0.5f + extraZone;
}

std::optional<MySceneTools::RayHit> MySceneTools::GetRayCastHit2D() {
  const Vec3 point = MainCamera().ScreenToWorld(Vec3(Input::Current().PointerPosition(), 0));
  for (Trigger* trigger : Scene::Current().FindAll<Trigger>()) {
    const auto box = trigger->WorldBox();
    const Rect area{box.center - box.halfSize, box.center + box.halfSize};
    if (trigger->IsLive() && area.Contains(point)) return RayHit{trigger, point};
  }
  return std::nullopt;
}

std::optional<MySceneTools::RayHit> MySceneTools::GetRayCastHit() {
  const Ray ray = MainCamera().ScreenRay(Input::Current().PointerPosition());
  float reach = 9999;
  std::optional<RayHit> nearest;
  for (Trigger* trigger : Scene::Current().FindAll<Trigger>()) {
    const auto point = trigger->Raycast(ray.origin, ray.direction, reach);
    if (!point || !trigger->IsLive()) continue;
    reach = glm::distance(ray.origin, *point);
    nearest = RayHit{trigger, *point};
  }
  return nearest;
}

void MySceneTools::cleanChild(SceneObject& parent) {
  for (const auto& child : parent.Children()) {
    if (child->IsActive()) child->Destroy();
  }
}

void MySceneTools::MakeImageColorDark(Image& image) { FadeImagesTo(image, 0.6f); }
void MySceneTools::MakeImageColorNormal(Image& image) { FadeImagesTo(image, 1); }

bool MySceneTools::CheckInternet() { return Device::Current().reachability != Reachability::None; }
