/*
 * Loads a model by name, turns its shapes into meshes on the bones that carry them and, for a
 * blade, adds a halo and a trail. OnCreate reads the model once and hands it to both steps. The
 * bones must already hang below the object by then, because AddMeshes looks them up by name.
 */
#include "scenes/figure/FigureLook.h"

#include "engine/core/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SoftDot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "scenes/figure/FigureModel.h"
#include "scenes/figure/Sculptor.h"
#include "scenes/figure/SweepFade.h"

namespace {

constexpr Vec3 kHaloCentre{0, 0.66f, 0.12f};
constexpr Vec2 kHaloSize{0.8f, 1.5f};
// The middle and the length of a blade, which leaves the surface that it sweeps.
constexpr Vec3 kTrailSource{0, 0.7f, 0};
constexpr float kBladeLength = 0.84f;

}  // namespace

void FigureLook::OnCreate() {
  const FigureModel model = FigureModel::Load(modelName_);
  AddMeshes(model);
  if (halo_) AddBladeEffects(model);
}

void FigureLook::AddMeshes(const FigureModel& model) {
  // One mesh for the shaded shapes of a bone, and one for those that glow.
  std::map<std::pair<std::string, bool>, Sculptor> groups;
  for (const ModelShape& shape : model.shapes) {
    const Color color = model.ColorOf(shape);
    groups[{shape.bone, shape.glows}].Add(shape, color, false);
    // "Left" becomes "Right" in the bone's name, so the twin of a shape on "LeftArm" goes to
    // "RightArm". A name without "Left", such as "Head", keeps both twins in one mesh.
    if (shape.mirrored)
      groups[{Strings::Replace(shape.bone, "Left", "Right"), shape.glows}].Add(shape, color, true);
  }
  for (auto& [group, sculptor] : groups) {
    const auto& [bone, glows] = group;
    SceneObject* holder = bone.empty() ? &Object() : Object().FindDescendant("mixamorig_" + bone);
    // Shapes whose bone is not found below this object are left out.
    if (!holder) continue;
    const auto material = Material::Create({.blend = Blend::Opaque, .lit = !glows, .fog = false});
    holder->Add<MeshRenderer>(sculptor.Finish(), material).layer = kLayer;
  }
}

void FigureLook::AddBladeEffects(const FigureModel& model) {
  const Sprite dot = SoftDot();
  auto& halo = Object().AddChild("Halo").Add<SpriteRenderer>(dot);
  halo.Object().SetLocalPosition(kHaloCentre);
  // Dividing by the sprite's own size makes the halo 0.8 by 1.5 units, whatever the size of the
  // dot.
  halo.Object().SetLocalScale(Vec3(kHaloSize / dot.SizeInUnits(), 1));
  halo.SetSharedMaterial(halo_);
  halo.color = model.glow.WithAlpha(0.55f);
  halo.layer = kLayer;

  auto& trail = Object().AddChild("Trail").Add<TrailRenderer>();
  trail.Object().SetLocalPosition(kTrailSource);
  // Starts switched off, so that a blade which merely moves along with its hand leaves no sweep.
  trail.emitting = false;
  trail.alignment = TrailRenderer::Alignment::Local;
  trail.sprite = SweepFade();
  trail.lifetime = 0.28f;
  trail.startWidth = kBladeLength;
  trail.endWidth = 0.1f;
  trail.startColor = Lerp(model.glow, colors::kWhite, 0.35f).WithAlpha(0.9f);
  trail.endColor = model.glow.WithAlpha(0);
  trail.layer = kLayer;
}

REGISTER_COMPONENT(FigureLook);
