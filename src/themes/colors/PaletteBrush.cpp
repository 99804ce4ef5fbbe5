/*
 * Writes palette colours to materials, sprites, particle systems and the scene's fog. Apart from
 * the fog, a write first passes its target through IsSet, which numbers it and has a missing one
 * skipped. Once BlendOver has been called, the scaled writes to materials and sprites become
 * tweens, while the plain Set writes still take effect at once.
 */
#include "themes/colors/PaletteBrush.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

// The number is the target's place in the order of calls, and each element of a list takes one:
// three sprites after row 4 are rows 5 to 7. A number therefore means the same target only while
// every painting makes the same calls with lists of the same length.
bool PaletteBrush::IsSet(bool hasTarget) {
  ++row_;
  if (!hasTarget && reportedRows_.insert(row_).second) {
    Log::Error("{}: target {} of the colour controller is not set", owner_.Object().name, row_);
  }
  return hasTarget;
}

void PaletteBrush::Scaled(const MaterialPtr& material, const char* property, Color base,
                          std::optional<float> alpha) {
  if (!IsSet(bool(material))) return;
  // A blend ends at the base colour's own alpha, so an alpha passed in counts only without one.
  if (blendSeconds_) {
    FadeColor(owner_, material, property, base, *blendSeconds_);
  } else {
    material->SetColor(property, Scale(base, alpha.value_or(base.a)));
  }
}

void PaletteBrush::Scaled(Ref<SpriteRenderer> sprite, Color base, float alpha) {
  if (!IsSet(bool(sprite))) return;
  if (blendSeconds_) {
    Animate(owner_).ColorTo(*sprite, base, *blendSeconds_);
  } else {
    sprite->color = Scale(base, alpha);
  }
}

// The fog has no target that could be missing, so it takes no row number. It jumps to its scaled
// colour even during a blend.
void PaletteBrush::ScaledFog(Color base) { Renderer::Current().fog.color = Scale(base, base.a); }

void PaletteBrush::Set(const MaterialPtr& material, const char* property, Color color) {
  if (IsSet(bool(material))) material->SetColor(property, color);
}

void PaletteBrush::Set(Ref<SpriteRenderer> sprite, Color color) {
  if (IsSet(bool(sprite))) sprite->color = color;
}

void PaletteBrush::Set(Ref<ParticleSystem> system, Between<Color> startColor) {
  if (IsSet(bool(system))) system->startColor = startColor;
}

void PaletteBrush::Replay(Ref<ParticleSystem> system, Between<Color> startColor, float secondsAhead) {
  if (!IsSet(bool(system))) return;
  // Must come before the system runs, since particles take their start colour when they are born.
  system->startColor = startColor;
  secondsAhead > 0 ? Refill(*system, secondsAhead) : system->Play();
}

void PaletteBrush::Recolor(const Refs<SpriteRenderer>& sprites, Color color) {
  for (const auto& sprite : sprites) {
    if (IsSet(bool(sprite))) sprite->color = color.WithAlpha(sprite->color.a);
  }
}

void PaletteBrush::RecolorTints(const Refs<MeshRenderer>& meshes, Color color) {
  for (const auto& mesh : meshes) {
    if (IsSet(bool(mesh))) SetRgb(mesh->OwnMaterial(), Material::kTintColor, color);
  }
}

void PaletteBrush::FadePlanes(const Refs<MeshRenderer>& meshes, Color color) {
  for (const auto& mesh : meshes) {
    if (!IsSet(bool(mesh))) continue;
    // Called for its effect: afterwards SharedMaterial gives this mesh's own material, and the
    // fade leaves other meshes alone.
    mesh->OwnMaterial();
    FadeRgb(owner_, mesh->SharedMaterial(), color);
  }
}

void PaletteBrush::SetTints(const Refs<ParticleSystem>& systems, Color color) {
  for (const auto& system : systems) {
    if (IsSet(bool(system))) system->OwnMaterial().SetColor(Material::kTintColor, color);
  }
}
