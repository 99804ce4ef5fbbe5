// How a surface looks. Drawables share a material, so one change recolours them all.
//
// A pixel is  texture x vertex colour x ("_Color" x "_TintColor" x "_Albedo" x light + "_Emission"),
// leaving out the colours that the material does not have.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

enum class Blend { Opaque, Alpha, Additive };

struct Shading {
  /// Only meshes can be opaque, and so hide what is behind them whatever the order of drawing.
  Blend blend = Blend::Alpha;
  bool lit = false;
  bool fog = true;

  bool operator==(const Shading&) const = default;
};

class Material final : public Tracked {
 public:
  using Colors = std::map<std::string, Color, std::less<>>;

  static constexpr const char* kColor = "_Color";
  static constexpr const char* kTintColor = "_TintColor";
  static constexpr const char* kAlbedo = "_Albedo";
  static constexpr const char* kEmission = "_Emission";
  /// In widths of the texture a second; for meshes.
  static constexpr const char* kScrollSpeed = "_ScrollXSpeed";
  static constexpr const char* kSecondaryScrollSpeed = "_SecondaryScrollXSpeed";

  /// `colors` names all the colour properties that the material will ever have.
  static std::shared_ptr<Material> Create(Shading shading = {}, Colors colors = {{kColor, colors::kWhite}});
  std::shared_ptr<Material> Copy() const;
  static int LiveCount();

  bool HasColor(std::string_view property) const { return colors_.contains(property); }
  /// Clear for a property that the material does not have.
  Color GetColor(std::string_view property = kColor) const;
  /// Does nothing for a property that the material does not have.
  void SetColor(std::string_view property, Color value);
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);

  Color Tint() const;
  Color Emission() const { return GetColor(kEmission).WithAlpha(0); }
  /// How far a scroll speed has moved its texture by now, within one width.
  float ScrollOffset(std::string_view speedProperty) const;

  std::string name;
  Shading shading;
  /// For meshes; it repeats. Sprites, particles and trails bring their own.
  Sprite texture;
  /// Multiplies the first, and scrolls at the secondary speed.
  Sprite secondaryTexture;
  Vec2 tiling{1};

 private:
  struct Counted {
    Counted();
    Counted(const Counted&) : Counted() {}
    ~Counted();
  };
  /// Keeps its sum over time, so that a texture does not jump when its speed changes.
  struct Number {
    float value = 0;
    double setAt = 0, sumWhenSet = 0;

    double Sum() const;
  };

  Colors colors_;
  std::map<std::string, Number, std::less<>> numbers_;
  Counted counted_;
};
