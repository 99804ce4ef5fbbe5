// A small window with the frame rate, coloured by how good it is.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Quendral::Utils {

class HUDFPS : public Component {
 public:
  bool render = false;
  /// In the overlay's units, from the top left.
  struct {
    float x = 80, y = 40, width = 75, height = 50;
  } startRect;
  bool updateColor = true, allowDrag = true;
  /// Seconds between readings.
  float frequency = 0.5f;
  int nbDecimal = 1;
  Color color = colors::kWhite;
  std::string sFPS;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void DrawWindow();

  float accum_ = 0;
  int frames_ = 0;
};

}  // namespace Quendral::Utils
