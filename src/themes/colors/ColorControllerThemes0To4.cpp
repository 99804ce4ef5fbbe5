/*
 * Supplies the colour rows and exchange lists of five stage controllers. The base class calls
 * Paint at every frame, and again with a blending brush in the themes that blend, and it calls
 * ExchangeList when a hit finds an exchange due. Each row pairs a target with the colour field
 * currently in use, so a swap of fields is enough to change what later paints write. A colour that
 * is painted but not listed stays the same through exchanges.
 */
#include "themes/colors/ColorControllerThemes0To4.h"

#include "themes/colors/PaletteBrush.h"

namespace {
constexpr const char* kMain = Material::kColor;
constexpr const char* kTint = Material::kTintColor;
}  // namespace

void ColorControllerTheme0::Paint(PaletteBrush& brush) {
  // Equals about 0.153, the alpha that colorLazerOrigin starts with; it is passed apart from the
  // colour, so a twin with another alpha does not change this row's argument.
  constexpr float kLazerAlpha = 39 / 255.0f;
  brush.Scaled(lazer, kTint, colorLazerOrigin, kLazerAlpha);
  brush.Scaled(tableHorizonlazerCORE, kTint, colortableHorizonlazerCore, 1);
  brush.Scaled(tableHorizonlazerGLOW, kTint, colortableHorizonlazerGLOW, 1);
  brush.Scaled(tableVerticallazer, kTint, colortableVerticallazer, 1);
  brush.Scaled(floorlight, Material::kEmission, colorFloorLight, 1);
  // A list with one sprite gives null for index 1 instead of reading past its end, and the brush
  // still gets the same number of rows.
  for (const std::size_t i : {0, 1}) brush.Scaled(i < smoke.size() ? smoke[i] : nullptr, colorSmoke, 1);
}

auto ColorControllerTheme0::ExchangeList() -> std::vector<Twins> {
  return {{colorLazerOrigin, n_colorLazerOrigin},
          {colortableHorizonlazerCore, n_colortableHorizonlazerCore},
          {colortableHorizonlazerGLOW, n_colortableHorizonlazerGLOW},
          {colortableVerticallazer, n_colortableVerticallazer},
          {colorSmoke, n_colorSmoke},
          {colorFloorLight, n_colorFloorLight}};
}

void ColorControllerTheme1::Paint(PaletteBrush& brush) {
  // Same figure as the alpha of kGlow, but kept separately: a change to one does not reach the
  // other.
  constexpr float kGlowAlpha = 0.7f;
  // The blend of an exchange works on the cores' tint, while the plain frame writes go to their
  // main colour. The glows use the tint both times.
  const char* core = brush.IsBlending() ? kTint : kMain;
  brush.Scaled(lightTableCore, core, colorlightTableCore, 1);
  brush.Scaled(lightTableGlow, kTint, colorlightTableGlow, kGlowAlpha);
  brush.Scaled(lightGearCore, core, colorlightGearCore, 1);
  brush.Scaled(lightGearGlow, kTint, colorlightGearGlow, kGlowAlpha);
  brush.Scaled(littleGearCore, core, colorlittleGearCore, 1);
  brush.Scaled(littleGearGlow, kTint, colorlittleGearGlow, kGlowAlpha);
  brush.Scaled(lightBackGround, kTint, colorlightBackGround, kGlowAlpha);
}

auto ColorControllerTheme1::ExchangeList() -> std::vector<Twins> {
  return {{colorlightTableCore, n_colorlightTableCore},  {colorlightTableGlow, n_colorlightTableGlow},
          {colorlightGearCore, n_colorlightGearCore},    {colorlightGearGlow, n_colorlightGearGlow},
          {colorlittleGearCore, n_colorlittleGearCore},  {colorlittleGearGlow, n_colorlittleGearGlow},
          {colorlightBackGround, n_colorlightBackGround}};
}

void ColorControllerTheme2::Paint(PaletteBrush& brush) {
  brush.Scaled(CoreSingleCone, kMain, colorCoreSingleCone);
  brush.Scaled(GlowSingleCone, kMain, colorGlowSingleCone);
  brush.Scaled(quad1, kMain, colorQuad1);
  brush.Scaled(quad2, kTint, colorQuad2);
  brush.Scaled(quad3, kMain, colorQuad3);
  brush.Scaled(quad4, kMain, colorQuad4);
  // SettingFog sets only the distances for this theme, so the fog's colour comes from this row.
  brush.ScaledFog(colorFog);
}

auto ColorControllerTheme2::ExchangeList() -> std::vector<Twins> {
  return {{colorCoreSingleCone, n_colorCoreSingleCone},
          {colorGlowSingleCone, n_colorGlowSingleCone},
          {colorFog, n_colorFog},
          {colorQuad1, n_colorQuad1},
          {colorQuad2, n_colorQuad2},
          {colorQuad3, n_colorQuad3},
          {colorQuad4, n_colorQuad4}};
}

void ColorControllerTheme3::Paint(PaletteBrush& brush) {
  brush.ScaledFog(fogColor);
  brush.Scaled(lightTableCore, kMain, colorlightTableCore);
  brush.Scaled(lightTableGlow, kMain, colorlightTableGlow);
  brush.Scaled(VerticalCore, kMain, colorVerticalCore);
  brush.Scaled(VerticalGlow, kMain, colorVerticalGlow);
  brush.Scaled(PurpleCore, kMain, colorPurpleCore);
  brush.Scaled(PurpleGlow, kMain, colorPurpleGlow);
  brush.Scaled(paniCore, kMain, colorPaniCore);
  brush.Scaled(paniGlow, kMain, colorPaniGlow);
  brush.Scaled(material3D_object, Material::kAlbedo, color3D_object);
  brush.Scaled(material3D_object, kMain, color3D_object);
}

// color3D_object feeds two rows of Paint but is listed once; a second entry would swap it back.
auto ColorControllerTheme3::ExchangeList() -> std::vector<Twins> {
  return {{colorlightTableCore, n_colorlightTableCore},
          {colorlightTableGlow, n_colorlightTableGlow},
          {colorVerticalCore, n_colorVerticalCore},
          {colorVerticalGlow, n_colorVerticalGlow},
          {colorPurpleCore, n_colorPurpleCore},
          {colorPurpleGlow, n_colorPurpleGlow},
          {colorPaniCore, n_colorPaniCore},
          {colorPaniGlow, n_colorPaniGlow},
          {color3D_object, n_color3D_object}};
}

void ColorControllerTheme4::Paint(PaletteBrush& brush) {
  brush.ScaledFog(fogColor);
  brush.Scaled(lightTableCore, kMain, colorlightTableCore);
  brush.Scaled(lightTableGlow, kMain, colorlightTableGlow);
  // The surroundings take their glow through the tint, unlike the two table rows above.
  brush.Scaled(glowEnviromentMaterial, kTint, glowColor);
}

auto ColorControllerTheme4::ExchangeList() -> std::vector<Twins> {
  return {{colorlightTableCore, n_colorlightTableCore},
          {colorlightTableGlow, n_colorlightTableGlow},
          {glowColor, n_glowColor}};
}

REGISTER_COMPONENT(ColorControllerTheme0);
REGISTER_COMPONENT(ColorControllerTheme1);
REGISTER_COMPONENT(ColorControllerTheme2);
REGISTER_COMPONENT(ColorControllerTheme3);
REGISTER_COMPONENT(ColorControllerTheme4);
