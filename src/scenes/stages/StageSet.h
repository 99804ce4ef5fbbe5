// A stage under construction: its camera, its two-colour scheme, and the ways to put things on it.
//
// There are two spaces. The backdrop is flat and moves with the camera: its origin is the vanishing point on
// the horizon, the screen spans y from -8.8 to 11.2 and, on a phone, x from -5.6 to 5.6. The world has its
// floor at y = 0, seen from a height of 5 at z = 0. Nothing uses a depth buffer: what is added later is drawn
// later.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/stages/Sketch.h"
#include "themes/colors/ThemeColorChangeConrtrol.h"
#include "themes/lights/LedLight.h"

namespace stage {

/// Only a stage's own camera sees this layer.
inline constexpr int kLayer = 9;
inline constexpr float kEyeHeight = 5;

/// A colour in the scheme's first look and in its second.
struct Duo {
  constexpr Duo(std::uint32_t first, std::uint32_t second)
      : first(Color::Hex(first)), second(Color::Hex(second)) {}
  constexpr Duo(Color first, Color second) : first(first), second(second) {}

  constexpr Duo Faded(float alpha) const { return {first.WithAlpha(alpha), second.WithAlpha(alpha)}; }
  constexpr Duo Dimmed(float share) const { return Mixed({0, 0}, 1 - share); }
  constexpr Duo Mixed(Duo other, float share) const {
    return {first * (1 - share) + other.first * share, second * (1 - share) + other.second * share};
  }
  /// Fills a colour controller's field and its twin.
  void Into(Color& current, Color& alternate) const {
    std::tie(current, alternate) = std::tie(first, second);
  }

  Color first, second;
};

inline constexpr Duo kWhite{0xFFFFFF, 0xFFFFFF};

struct Palette {
  /// From the top of the sky down to the horizon, and the floor.
  Duo sky, haze, floor;
  Duo light, accent;
};

/// A material that the scheme keeps coloured, for any number of meshes.
struct Ink {
  MaterialPtr material;
  std::size_t unit;
};

Sprite Art(std::string_view name);
/// Additive, with that one colour property.
MaterialPtr GlowMaterial(const char* property = Material::kTintColor);

class StageSet {
 public:
  StageSet(SceneObject& root, const Palette& palette, bool hasShow);

  SceneObject& root;
  const Palette palette;
  /// Off for the quiet twin of a stage.
  const bool hasShow;
  ThemeColorChangeConrtrol& scheme;
  Camera& camera;

  SceneObject& OnBackdrop(Vec2 position = Vec2(0), std::string name = "Backdrop piece");
  SceneObject& InWorld(Vec3 position = Vec3(0), std::string name = "Prop");

  /// While held, everything added shares one place in the order, and so is sorted by distance.
  void HoldOrder(bool hold);
  /// A place in the order for what is built later from a template.
  int NextOrder() { return isOrderHeld_ ? order_ : ++order_; }

  Ink NewInk(Duo color, Blend blend = Blend::Additive);
  MeshRenderer& Draw(SceneObject& on, std::shared_ptr<Mesh> mesh, const Ink& ink);
  /// With a material that the scheme leaves alone.
  MeshRenderer& Draw(SceneObject& on, std::shared_ptr<Mesh> mesh, MaterialPtr material);
  MeshRenderer& Paint(SceneObject& on, const Sketch& sketch, Duo color);
  MeshRenderer& Shine(SceneObject& on, const Sketch& sketch, Duo color);

  /// A sprite of that height that stands on its object. The scheme colours it if a colour is given.
  SpriteRenderer& Stand(SceneObject& on, const Sprite& sprite, float height, std::optional<Duo> color = {});
  /// An additive spot of light, which the scheme leaves alone.
  SpriteRenderer& Spot(SceneObject& on, Vec2 size, float alpha = 1);
  /// An additive system, already running, with about that many particles that fade in and out.
  ParticleSystem& Particles(SceneObject& on, int count, float lifetime);

  /// Makes a light of all that is on and under the object.
  template <class Group>
  SceneObject& Light(SceneObject& object) {
    object.Add<Group>();
    return object;
  }

  /// The last call.
  void Finish();

 private:
  template <class T>
  T& Ordered(T& drawable);

  SceneObject& backdrop_;
  int order_ = 0;
  bool isOrderHeld_ = false;
};

}  // namespace stage
