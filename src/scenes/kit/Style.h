// The colours and measures that all screens share. Lengths are units of the 1080 x 1920 canvas.
#pragma once

#include "engine/core/Color.h"

namespace kit {

inline constexpr Color kInk = Color::Hex(0x2B2350);      // text on light ground
inline constexpr Color kSoftInk = Color::Hex(0x6F6892);  // lesser text on light ground
inline constexpr Color kCard = Color::Hex(0xFFFFFF);
inline constexpr Color kMist = Color::Hex(0xECE9F9);    // rows and quiet buttons
inline constexpr Color kYellow = Color::Hex(0xFFC93C);  // the one thing to press
inline constexpr Color kGreen = Color::Hex(0x1FAE68);   // buying and claiming
inline constexpr Color kPurple = Color::Hex(0x7A5AF8);  // videos
inline constexpr Color kBlue = Color::Hex(0x2B8FEF);
inline constexpr Color kRed = Color::Hex(0xF0506E);
inline constexpr Color kShade = Color::Hex(0x1A1438, 0.32f);  // plates on a coloured ground
inline constexpr Color kDim = Color::Hex(0x120E2A, 0.68f);    // behind a popup
inline constexpr Color kShadow = Color::Hex(0x120E2A, 0.28f);

inline constexpr float kTitleSize = 88, kHeadingSize = 60, kTextSize = 46, kSmallSize = 36;
inline constexpr float kMargin = 48, kGap = 32, kRadius = 48;
inline constexpr float kButtonWidth = 640, kButtonHeight = 148, kIconButtonSize = 124;
inline constexpr float kPopupWidth = 920, kHeaderHeight = 190;
/// The menus keep this much free above the bottom of the safe area, for the bar.
inline constexpr float kBottomBarHeight = 170;
/// The in-game panels and the result's corner button reach this far below the top of the safe area.
inline constexpr float kPlayPanelsDepth = 216, kResultCornerDepth = kGap + kIconButtonSize;

constexpr Color Darker(Color color, float share = 0.74f) { return color * Color{share, share, share, 1}; }

/// Ink or white, whichever reads better on that ground.
constexpr Color TextOn(Color ground) {
  return 0.3f * ground.r + 0.59f * ground.g + 0.11f * ground.b > 0.7f ? kInk : colors::kWhite;
}

}  // namespace kit
