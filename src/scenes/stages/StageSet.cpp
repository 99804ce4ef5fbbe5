/*
 * Sets up a stage's camera, colour scheme and backdrop, then offers the ways to fill it. A caller
 * makes an object on the backdrop or in the world and hangs meshes, sprites or particles on it;
 * each drawable passes through Ordered, which gives it the stage's layer and its place in the
 * drawing order. Colours given as a pair are also listed in the scheme, so that a switch can reach
 * them. Finish comes last, once everything is in place.
 */
#include "scenes/stages/StageSet.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/SoftDot.h"
#include "themes/effects/SmallEffects.h"
#include "themes/stage/SceneConfig.h"

namespace stage {
namespace {

constexpr float kFieldOfView = 60;
/// Puts the horizon above the catch line, so that catches happen in front of the dark floor.
constexpr float kUpwardTilt = 4;
constexpr float kBackdropHalfHeight = 10;

Camera& BuildCamera(SceneObject& object, Color background) {
  object.SetLocalPosition({0, kEyeHeight, 0});
  object.SetLocalAngles({-kUpwardTilt, 0, 0});
  auto& camera = object.Add<Camera>();
  camera.orthographic = false;
  camera.fieldOfView = kFieldOfView;
  camera.layerMask = 1U << kLayer;
  camera.backgroundColor = background;
  return camera;
}

SceneObject& BuildBackdrop(SceneObject& cameraObject) {
  // The distance at which the view is 20 units high: 10 / tan(30°) = 17.32.
  const float distance = kBackdropHalfHeight / std::tan(glm::radians(kFieldOfView / 2));
  SceneObject& backdrop = cameraObject.AddChild("Backdrop");
  // The camera looks 4 degrees up, so the horizon lies 17.32 * tan(4°) = 1.21 below the centre of
  // the view. Lowering the backdrop by that much puts its origin on the horizon.
  backdrop.SetLocalPosition({0, -distance * std::tan(glm::radians(kUpwardTilt)), distance});
  return backdrop;
}

SceneObject& Place(SceneObject& parent, std::string name, Vec3 position) {
  SceneObject& object = parent.AddChild(std::move(name));
  object.SetLocalPosition(position);
  return object;
}

}  // namespace

Sprite Art(std::string_view name) { return Sprite::Load(fmt::format("art/stages/{}", name)); }

MaterialPtr GlowMaterial(const char* property) {
  return Material::Create({.blend = Blend::Additive, .fog = false}, {{property, colors::kWhite}});
}

// Members are initialised in the order of their declaration, and the backdrop hangs from the
// camera, so `camera` has to stay declared before `backdrop_`.
StageSet::StageSet(SceneObject& root, const Palette& palette, bool hasShow)
    : root(root),
      palette(palette),
      hasShow(hasShow),
      scheme(root.Add<ThemeColorChangeConrtrol>()),
      camera(BuildCamera(root.AddChild("StageCamera"), palette.sky.first)),
      backdrop_(BuildBackdrop(camera.Object())) {
  root.Add<SceneConfigEnv>();
  scheme.gameCamera = camera;
  scheme.cameraBackGroundColor = {palette.sky.first, palette.sky.second};
  scheme.fogColor = {palette.haze.first, palette.haze.second};
}

SceneObject& StageSet::OnBackdrop(Vec2 position, std::string name) {
  return Place(backdrop_, std::move(name), Vec3(position, 0));
}

SceneObject& StageSet::InWorld(Vec3 position, std::string name) {
  return Place(root, std::move(name), position);
}

void StageSet::HoldOrder(bool hold) {
  isOrderHeld_ = hold;
  // Steps on both hold and release, so the group shares its number with nothing else: from 7, held
  // items all get 8, and the first one after the release gets 10.
  ++order_;
}

template <class T>
T& StageSet::Ordered(T& drawable) {
  // The stage camera's mask holds this layer alone, so a drawable without it would not show.
  drawable.layer = kLayer;
  drawable.sortingOrder = NextOrder();
  return drawable;
}

Ink StageSet::NewInk(Duo color, Blend blend) {
  auto& units = scheme.list_ColorChangeUnit_MeshRenderer;
  auto& unit = units.emplace_back();
  color.Into(unit.color1, unit.color2);
  unit.isTintColor = true;
  // The material starts in the first look, before any switch. The ink keeps an index because the
  // list grows with each new ink, and a reference into it might not survive that.
  return {Material::Create({.blend = blend, .fog = false}, {{Material::kTintColor, color.first}}),
          units.size() - 1};
}

MeshRenderer& StageSet::Draw(SceneObject& on, std::shared_ptr<Mesh> mesh, MaterialPtr material) {
  return Ordered(on.Add<MeshRenderer>(std::move(mesh), std::move(material)));
}

MeshRenderer& StageSet::Draw(SceneObject& on, std::shared_ptr<Mesh> mesh, const Ink& ink) {
  MeshRenderer& renderer = Draw(on, std::move(mesh), ink.material);
  // Joins the renderer to the ink's existing unit, so many meshes can share one material and one
  // pair of colours.
  scheme.list_ColorChangeUnit_MeshRenderer[ink.unit].collection.emplace_back(renderer);
  return renderer;
}

MeshRenderer& StageSet::Paint(SceneObject& on, const Sketch& sketch, Duo color) {
  return Draw(on, sketch.ToMesh(), NewInk(color, Blend::Alpha));
}

MeshRenderer& StageSet::Shine(SceneObject& on, const Sketch& sketch, Duo color) {
  return Draw(on, sketch.ToMesh(), NewInk(color));
}

SpriteRenderer& StageSet::Stand(SceneObject& on, const Sprite& sprite, float height,
                                std::optional<Duo> color) {
  // Pixels per unit follow from the wanted height: 512 pixels at height 4 give 128. The height
  // must not be zero. The pivot at the bottom centre makes the sprite stand on its object.
  auto& renderer = Ordered(
      on.Add<SpriteRenderer>(sprite.WithPivot({0.5f, 0}).WithPixelsPerUnit(sprite.Size().y / height)));
  if (color) {
    renderer.color = color->first;
    scheme.list_ColorChangeUnit_SpriteRenderer.push_back({{color->first, color->second, {renderer}}});
  }
  return renderer;
}

SpriteRenderer& StageSet::Spot(SceneObject& on, Vec2 size, float alpha) {
  // Scales the object itself, and with it anything else on or under it, so give a spot its own
  // object.
  on.SetLocalScale(Vec3(size, 1));
  auto& spot = Ordered(on.Add<SpriteRenderer>(SoftDot()));
  spot.SetSharedMaterial(GlowMaterial());
  spot.color.a = alpha;
  return spot;
}

ParticleSystem& StageSet::Particles(SceneObject& on, int count, float lifetime) {
  auto& system = Ordered(on.Add<ParticleSystem>());
  system.SetSharedMaterial(GlowMaterial());
  system.shape = ParticleSystem::Shape::Box;
  system.prewarm = true;
  system.lifetime = lifetime;
  // Births per second that keep about `count` alive: 20 particles of 5 s need 4. Changing the
  // lifetime afterwards changes the number too.
  system.rate = float(count) / lifetime;
  system.alphaOverLife = {{0, 0}, {0.3f, 1}, {0.75f, 1}, {1, 0}};
  return system;
}

void StageSet::Finish() {
  // Collects from what exists now, so anything added later would be left out.
  for (const auto& light : AllUnder<LedLight>(root)) light->CollectRenderers();
  root.Add<SelectAllMaterials>().CollectMaterials();
}

}  // namespace stage
