// The colour controllers that pulse with the catches.
#pragma once

#include "themes/colors/ColorController.h"

class SpriteRenderer;

class ColorControllerTheme0 : public PulsingColorController {
 public:
  // The bonus starts at 0, below the floor, so the opening intensity of 0.2 holds until the first
  // hit. After that the bonus sinks in steps of tweeningDecrease and rests just under 0.2. With
  // the interval of 5, the first hit after 5 seconds of play exchanges the palette.
  ColorControllerTheme0() : PulsingColorController(0.2f, Exchange::Blended) { timeInterval = 5; }

  MaterialPtr lazer, tableHorizonlazerCORE, tableHorizonlazerGLOW, tableVerticallazer, floorlight;
  /// The first two are coloured.
  Refs<SpriteRenderer> smoke;
  Color colorLazerOrigin{0, 0.8585f, 1, 0.1529412f}, colortableHorizonlazerCore{0.5235f, 0.9337f, 1, 1},
      colortableHorizonlazerGLOW{0, 0.4437f, 1, 1}, colortableVerticallazer{0, 0.8585f, 1, 0.4392f},
      colorSmoke{0, 0.6256f, 1, 1}, colorFloorLight{0, 0.6901f, 1, 0};
  // The twins have no starting values here, so the stage has to supply them before the first
  // exchange.
  Color n_colorLazerOrigin, n_colortableHorizonlazerCore, n_colortableHorizonlazerGLOW,
      n_colortableVerticallazer, n_colorSmoke, n_colorFloorLight;

 protected:
  void Paint(PaletteBrush& brush) override;
  std::vector<Twins> ExchangeList() override;
};

class ColorControllerTheme1 : public PulsingColorController {
 public:
  // Three core colours and four glow colours below start from these two.
  static constexpr Color kCore{0.5f, 0.5f, 0.5f, 1}, kGlow{0.4528f, 0.0448f, 0.4293f, 0.7f};

  // Leaves timeInterval at 0 unless the stage sets it; at 0 the mark never moves, and each hit
  // after play time 0 exchanges the palette.
  ColorControllerTheme1() : PulsingColorController(0.1f, Exchange::Blended) {}

  MaterialPtr lightTableCore, lightTableGlow, lightGearCore, lightGearGlow, littleGearCore, littleGearGlow,
      lightBackGround;
  Color colorlightTableCore = kCore, colorlightTableGlow = kGlow, colorlightGearCore = kCore,
        colorlightGearGlow = kGlow, colorlittleGearCore = kCore, colorlittleGearGlow = kGlow,
        colorlightBackGround = kGlow;
  Color n_colorlightTableCore, n_colorlightTableGlow, n_colorlightGearCore, n_colorlightGearGlow,
      n_colorlittleGearCore, n_colorlittleGearGlow, n_colorlightBackGround;

 protected:
  void Paint(PaletteBrush& brush) override;
  std::vector<Twins> ExchangeList() override;
};

class ColorControllerTheme2 : public PulsingColorController {
 public:
  // Swapped colours show at the next frame's paint without a blend, so timeLerpDuration has no
  // effect here.
  ColorControllerTheme2() : PulsingColorController(0.1f, Exchange::AtOnce) {}

  MaterialPtr CoreSingleCone, GlowSingleCone, quad1, quad2, quad3, quad4;
  Color colorCoreSingleCone, colorGlowSingleCone, colorFog, colorQuad1, colorQuad2, colorQuad3, colorQuad4;
  Color n_colorCoreSingleCone, n_colorGlowSingleCone, n_colorFog, n_colorQuad1, n_colorQuad2, n_colorQuad3,
      n_colorQuad4;

  // The scene's fog colour stays until the first frame's Paint writes colorFog.
  void SettingFog() override { SetFogRange(7, 56); }

 protected:
  void Paint(PaletteBrush& brush) override;
  std::vector<Twins> ExchangeList() override;
};

class ColorControllerTheme3 : public PulsingColorController {
 public:
  // A floor of 0 lets the decay run until no intensity is left, where Theme1 and Theme2 stop just
  // under 0.1.
  ColorControllerTheme3() : PulsingColorController(0, Exchange::AtOnce) {}

  MaterialPtr lightTableCore, lightTableGlow, VerticalCore, VerticalGlow, PurpleCore, PurpleGlow, paniCore,
      paniGlow, material3D_object;
  Color fogColor, colorlightTableCore, colorlightTableGlow, colorVerticalCore, colorVerticalGlow,
      colorPurpleCore, colorPurpleGlow, colorPaniCore, colorPaniGlow, color3D_object;
  Color n_fogColor, n_colorlightTableCore, n_colorlightTableGlow, n_colorVerticalCore, n_colorVerticalGlow,
      n_colorPurpleCore, n_colorPurpleGlow, n_colorPaniCore, n_colorPaniGlow, n_color3D_object;

  // Passes fogColor too, so the fog has its colour from the start and not only from the first
  // paint.
  void SettingFog() override { SetFogRange(40, 70, fogColor); }

 protected:
  void Paint(PaletteBrush& brush) override;
  std::vector<Twins> ExchangeList() override;
};

class ColorControllerTheme4 : public PulsingColorController {
 public:
  ColorControllerTheme4() : PulsingColorController(0, Exchange::AtOnce) {}

  MaterialPtr lightTableCore, lightTableGlow, glowEnviromentMaterial;
  Color fogColor, colorlightTableCore, colorlightTableGlow, glowColor;
  Color n_fogColor, n_colorlightTableCore, n_colorlightTableGlow, n_glowColor;

  // Fog sets in at 11 and is complete at 65, with the colour given at once as in Theme3.
  void SettingFog() override { SetFogRange(11, 65, fogColor); }

 protected:
  void Paint(PaletteBrush& brush) override;
  std::vector<Twins> ExchangeList() override;
};
