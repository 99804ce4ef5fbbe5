// One cue of a light script: what each group does at a moment of the song.
#pragma once

enum class VisualValue { empty, instant, fadeIn, fadeOut };

struct VisualData {
  float timeAppear = 0;
  /// Of the fades.
  float duration = 0;
  int line = 0;
  VisualValue cameraShake{};
  VisualValue leftBeamTop{}, rightBeamTop{}, leftBeamBottom{}, rightBeamBottom{};
  VisualValue insideWalkLed{}, outsideWalkLed{}, fogColor{};
  /// Only `instant` swaps the colours.
  VisualValue changeSceneColor{};
};
