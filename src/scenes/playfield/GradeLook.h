// How each grade of a catch is shown.
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "gameplay/play/ScoreType.h"

namespace field {

struct GradeLook {
  ScoreType grade;
  const char* word;
  Color color;
  int sparks;
};

/// In the order of the grades.
inline constexpr std::array kGradeLooks{
    GradeLook{ScoreType::Perfect, "Perfect!", Color::Hex(0xFFD93D), 10},
    GradeLook{ScoreType::Amazing, "Amazing!", Color::Hex(0x7DF2C4), 6},
    GradeLook{ScoreType::ItsOK, "It's OK", Color::Hex(0xFFFFFF), 3},
    GradeLook{ScoreType::OhNO, "Oh no!", Color::Hex(0xFF7087), 0},
};

}  // namespace field
