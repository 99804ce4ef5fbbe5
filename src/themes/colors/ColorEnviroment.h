// Turns a stage from blue to red and back, by the seconds of running play.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class ParticleSystem;
class Player;

class ColorEnviroment : public Component {
 public:
  Color colorBlue, colorRed;
  /// The look that the next change leaves.
  bool isBlue = true;
  Ref<Player> player;
  /// Seconds of running play since the last change.
  float playerTime = 0;
  /// Each has a drawable.
  Ref<SceneObject> ActionZone, floorLight;
  Ref<ParticleSystem> rightPS, leftPS, SaberEdgesParticle, SaberTunel, climax;

  void TurnBlue() { TurnTo(colorBlue); }
  void TurnRed() { TurnTo(colorRed); }
  void ColorUpdate();

  void OnStart() override { TurnBlue(); }
  void OnFrame() override;

 private:
  void TurnTo(Color color);

  bool hasReportedGap_ = false;
};
