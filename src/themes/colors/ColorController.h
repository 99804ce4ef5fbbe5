// What the nine colour controllers share. Each of them is only data: its targets and colours, the rows that
// write the one to the other, and the list of colours that change places with their "n_" twins.
#pragma once

#include <optional>
#include <set>

#include "engine/core/Color.h"
#include "themes/stage/StageParts.h"

class PaletteBrush;
class Player;

class ColorController : public Component {
 public:
  Ref<Player> player;
  /// The bonus that a hit adds, and that a frame takes away.
  float tweeningIncrease = 0.5f, tweeningDecrease = 0.02f;
  /// Seconds between exchanges, and of their blend.
  float timeInterval = 0, timeLerpDuration = 0;

  virtual void IsHit();
  virtual void SwitchThemeColor() = 0;

 protected:
  struct Twins {
    Color &current, &alternate;
  };

  virtual void Paint(PaletteBrush& brush) = 0;
  virtual std::vector<Twins> ExchangeList() = 0;

  void Begin(float intensity);
  void WritePalette(std::optional<float> blendSeconds = {});
  void ExchangePalette();

  float value = 0, bonusColor = 0;
  /// The play time after which the next exchange is due.
  float timeStep = 0;
  bool isSwitchingTheme = false;

 private:
  std::set<int> reportedRows_;
};

/// Brightens with each hit and dims every frame. A hit also exchanges the palette when that is due.
class PulsingColorController : public ColorController {
 public:
  void IsHit() override;
  void SwitchThemeColor() override;
  void IncreaseColorIntensityOnHit() { WritePalette(); }
  /// Never switches the fog on or off.
  virtual void SettingFog() {}

  void OnStart() override;
  void OnFrame() override;

 protected:
  enum class Exchange { Blended, AtOnce };

  /// Below `decayFloor` the bonus rests.
  PulsingColorController(float decayFloor, Exchange exchange)
      : decayFloor_(decayFloor), exchange_(exchange) {}
  static void SetFogRange(float start, float end, std::optional<Color> color = {});

 private:
  float decayFloor_;
  Exchange exchange_;
};

/// Writes its palette when it starts and at each exchange, and does nothing in between.
class SteadyColorController : public ColorController {
 public:
  bool fogEnable = true;
  MaterialPtr planarReflection, ball, obstacle, glowBall;
  Ref<ParticleSystem> dustPS;
  Color fogColor, colorPlanarReflection, colorObstacle, colorBall1, colorBall2, colorGlowBall;
  Color n_fogColor, n_colorPlanarReflection, n_colorObstacle, n_colorBall1, n_colorBall2, n_colorGlowBall;

  virtual void SettingFog();
  void UpdateColor() { WritePalette(); }
  void SwitchThemeColor() override;
  void StartInit();

  void OnStart() override { StartInit(); }

 protected:
  explicit SteadyColorController(float fogEnd) : fogEnd_(fogEnd) {}
  /// The colours above, followed by these.
  std::vector<Twins> CommonTwinsAnd(std::initializer_list<Twins> more);
  void PaintCommonMaterials(PaletteBrush& brush, const char* obstacleProperty);

  /// Flips at each exchange.
  bool isStartingTheme = true;

 private:
  float fogEnd_;
};
