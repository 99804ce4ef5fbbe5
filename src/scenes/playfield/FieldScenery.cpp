/*
 * Draws the lanes with their catch marks, the ground, the scale of height and the height reached.
 * Each drawable keeps references to the camera and the character and reads them afresh when it
 * draws, so nothing here has to be told that the view or the animal has moved. RiseOf steers the
 * change from play to result: the lanes fade out while the height reached fades in, and the scale
 * grows brighter. Lanes and ground are drawn straight in world coordinates, whereas ticks and
 * texts go through MarkAt, which ties their size to the camera's.
 */
#include "scenes/playfield/FieldScenery.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/PlatformController.h"
#include "scenes/kit/Style.h"
#include "scenes/playfield/FieldFraming.h"
#include "scenes/playfield/FieldLayout.h"
#include "scenes/playfield/FigureGrowth.h"
#include "themes/tm_DBTheme.h"

namespace field {
namespace {

// The identity, for areas that are already given in world coordinates.
const Mat4 kWorld(1);
// In world units, on each side of the view. DrawScale adds it back to find the true left edge of
// the screen.
constexpr float kShakeRoom = 0.5f;
/// Marks are measured in these, from the middle of the screen to its top.
constexpr float kMarkUnitsToHalfScreen = 1000;
/// Marks come and go within the first eighth of the rise.
constexpr float kFadeSpeed = 8;
// In mark units, so the text is a tenth of half the screen high at any zoom.
constexpr float kHeightReachedSize = 100, kHeightReachedOutline = 7;
constexpr Rect kHeightReachedBox{{0, -kHeightReachedSize}, {5 * kHeightReachedSize, kHeightReachedSize}};

Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

}  // namespace

ScaleSteps ScaleStepsFor(float halfHeightSeen) {
  // As far apart as the labels of 5 m are in the widest view of a short run.
  constexpr double kLeastLabelShare = 0.2, kMostDecade = 1e15;
  // In each entry the label step is a whole multiple of the tick step, so every label falls on a
  // tick.
  constexpr std::array<ScaleSteps, 3> kDecade{{{1, 5}, {2, 10}, {5, 20}}};
  const double least = kLeastLabelShare * double(halfHeightSeen);
  for (std::int64_t decade = 1;; decade *= 10) {
    for (const ScaleSteps& steps : kDecade) {
      // The first label step of at least a fifth of the half height wins. Seeing 40 needs 8, which
      // gives ticks of 2 and labels of 10; seeing 300 needs 60, which passes over 50 and gives 20
      // and 100. The bound on the decade ends the loop for an infinite or NaN height too, long
      // before the 64-bit steps could overflow.
      if (double(steps.label * decade) >= least || double(decade) >= kMostDecade)
        return {steps.tick * decade, steps.label * decade};
    }
  }
}

// Works down from the top of the safe area in pixels. The panel depth is in canvas units, and the
// smaller of the two screen scales turns it into pixels. The camera then maps that pixel to a
// world height, so the result is only good for the camera's present place and size.
float ScaleCeiling(const Camera& camera, float rise) {
  const Device& device = Device::Current();
  const Vec2 scales = device.ScreenSize() / Canvas::kReferenceSize;
  const float depth = Lerp(kit::kPlayPanelsDepth, kit::kResultCornerDepth, rise);
  const float pixels = device.SafeArea().max.y - depth * std::min(scales.x, scales.y);
  return camera.ScreenToWorld({0, pixels, 0}).y;
}

Scenery::Scenery(Camera& camera, Character& character) : camera_(camera), character_(character) {}

// The orthographic size is half the height seen, hence the doubling. With a size of 6 and an
// aspect of 0.5 the camera sees 6 by 12, and this returns 7 by 13.
Rect Scenery::Seen() const {
  const Vec2 size = Vec2(camera_->Aspect(), 1) * 2.0f * camera_->orthographicSize;
  return Around(camera_->Object().Position(), size + 2 * kShakeRoom);
}

void LaneGuides::Draw(Painter& painter, Pass) {
  using Line = PlatformController::Line;
  constexpr float kMarkSize = 0.7f, kLineWidth = 0.03f;
  // Falls from 1 to 0 as the rise goes from 0 to 0.125; a rise of 0.05 leaves 0.6. Every colour
  // below is multiplied by it, so the lanes fade as one.
  const float strength = Clamp01(1 - kFadeSpeed * RiseOf(*character_));
  if (strength == 0) return;
  const auto white = [strength](float alpha) { return colors::kWhite.WithAlpha(alpha * strength); };
  const Rect seen = Seen();

  // The dark band reaches 0.434 to each side of the catch height, a little beyond the marks' 0.35.
  painter.DrawRect({{seen.min.x, -kMarkSize * 0.62f}, {seen.max.x, kMarkSize * 0.62f}}, kWorld,
                   kit::kInk.WithAlpha(0.2f * strength));
  for (int lane = 0; lane < int(Line::Count); ++lane) {
    const float x = character_->startPosition.x + PlatformController::GetCorrespondingPosX(Line(lane));
    // The lane that the animal would catch in lights up.
    const float nearness = Clamp01(2 - 2 * std::abs(character_->Object().Position().x - x) / kReach);
    // Nearness is 1 while the animal is within half of kReach, 0.325, and drops to 0 at the full
    // 0.65, so a lane is unlit from where its notes are out of reach.
    painter.DrawRect({{x - kLineWidth / 2, kMarkSize / 2}, {x + kLineWidth / 2, seen.max.y}}, kWorld,
                     white(Lerp(0.14f, 0.5f, nearness)));
    painter.DrawRounded(Around({x, 0}, Vec2(kMarkSize)), kWorld, white(Lerp(0.45f, 0.95f, nearness)),
                        {.radius = 0.19f, .outline = 0.045f});
  }
}

float Ground::FeetY() const { return character_->GetBodyPos().y - kBodyToFeet; }

void Ground::Draw(Painter& painter, Pass) {
  constexpr float kEdge = 0.16f, kFootSink = 0.08f;
  const float feet = FeetY();
  // These two come before the early return below, because they are still wanted once the ground
  // has sunk out of the view.
  DrawScale(painter, feet);
  DrawHeightReached(painter, feet);

  const Rect seen = Seen();
  const float top = feet + kFootSink;
  if (top < seen.min.y) return;
  const ThemePack& pack = tm_DBTheme::Instance()->GetCurrentTheme();
  painter.DrawRect({seen.min, {seen.max.x, top}}, kWorld, pack.m_Darkened);
  painter.DrawRect({{seen.min.x, top - kEdge}, {seen.max.x, top}}, kWorld, pack.m_Highlight);
}

// Beside the risen head or, when that is out of sight, beside the neck; as far aside as they are drawn
// larger.
Mat4 Ground::HeightReachedAt() const {
  constexpr float kHighestShare = 0.8f, kBesideHead = 1.1f;
  const Rect seen = Seen();
  const Vec3 crown = character_->charObj->Position();
  const float larger = character_->charObj->Get<FigureGrowth>()->Scale();
  // The lower of the two heights wins. In a view from 0 to 10 a crown at 6 puts the text at 5.5,
  // and a crown at 12 holds it at 8.
  return MarkAt({crown.x + kBesideHead * larger,
                 std::min(crown.y - kPiece, Lerp(seen.min.y, seen.max.y, kHighestShare)), 0});
}

// Both the drawing and the measuring call this first, so the area returned always belongs to the
// text and style that are drawn. One world unit counts as one metre, rounded to whole metres.
void Ground::SetHeightReached(float groundY) {
  heightReached_.SetStyle({.size = kHeightReachedSize,
                           .horizontal = HorizontalAlign::Left,
                           .wrap = false,
                           .outlineColor = kit::kInk,
                           .outlineWidth = kHeightReachedOutline});
  heightReached_.SetText(fmt::format("{:.0f} m", character_->charObj->Position().y - groundY));
}

void Ground::DrawHeightReached(Painter& painter, float groundY) {
  const float rise = RiseOf(*character_);
  if (rise == 0) return;
  SetHeightReached(groundY);
  heightReached_.Draw(painter, HeightReachedAt(), kHeightReachedBox,
                      kit::kYellow.WithAlpha(Clamp01(kFadeSpeed * rise)));
}

Rect Ground::HeightReachedArea() {
  if (RiseOf(*character_) == 0) return {};
  SetHeightReached(FeetY());
  // Measured in mark units around the text's anchor: 50 for half the text and 7 for its outline.
  const float half = kHeightReachedSize / 2 + kHeightReachedOutline;
  const Rect box{{-kHeightReachedOutline, -half},
                 {heightReached_.PreferredWidth() + kHeightReachedOutline, half}};
  const Mat4 at = HeightReachedAt();
  // The matrix only moves and scales, so two opposite corners are enough to carry the box into the
  // world.
  return {Vec2(at * Vec4(box.min, 0, 1)), Vec2(at * Vec4(box.max, 0, 1))};
}

// Marks keep their size on the screen while the camera pulls back.
Mat4 Ground::MarkAt(Vec3 place) const {
  // Scales about the mark's own origin first and moves it afterwards. At an orthographic size of
  // 20 one mark unit is 0.02 in the world.
  return glm::scale(glm::translate(kWorld, place), Vec3(camera_->orthographicSize / kMarkUnitsToHalfScreen));
}

// Marks fade out where they would pass under the panels at the top of the screen.
void Ground::DrawScale(Painter& painter, float groundY) {
  constexpr float kLabelSize = 40, kFadeUnits = 60;
  const Rect seen = Seen();
  const ScaleSteps steps = ScaleStepsFor(camera_->orthographicSize);
  const Color ink = colors::kWhite.WithAlpha(Lerp(0.4f, 0.9f, RiseOf(*character_)));
  const float clearY = ScaleCeiling(*camera_, RiseOf(*character_)),
              unitsPerMark = camera_->orthographicSize / kMarkUnitsToHalfScreen;

  // Counted in ticks from the ground, and never below the first, so the ground itself gets no
  // mark. With the view starting 23 above the ground and ticks of 5, 4.6 rounds up to 5, the mark
  // at 25 m.
  const auto lowest =
      std::max<std::int64_t>(1, std::int64_t(std::ceil((seen.min.y - groundY) / float(steps.tick))));
  const auto highest = std::int64_t(std::floor((std::min(seen.max.y, clearY) - groundY) / float(steps.tick)));
  // Drops the labels that have left the range or no longer fit the step, which keeps the map as
  // small as the view. When no mark is in range, highest is below lowest and the map is emptied.
  std::erase_if(heightLabels_, [&](const auto& label) {
    return label.first % steps.label != 0 || label.first < lowest * steps.tick ||
           label.first > highest * steps.tick;
  });
  for (std::int64_t mark = lowest; mark <= highest; ++mark) {
    const std::int64_t height = mark * steps.tick;
    const Vec3 place{seen.min.x + kShakeRoom, groundY + float(height), 0};
    const Mat4 matrix = MarkAt(place);
    const bool isLabelled = height % steps.label == 0;
    const float top = place.y + (isLabelled ? kLabelSize : 2) * unitsPerMark;
    // Full strength from 60 mark units below the ceiling, half at 30, nothing at the ceiling. A
    // labelled mark is measured from higher up, so it fades before a bare tick at the same place
    // would.
    const Color shown = ink.WithAlpha(ink.a * Clamp01((clearY - top) / (kFadeUnits * unitsPerMark)));
    if (shown.a == 0) continue;
    painter.DrawRect({{0, -2}, {isLabelled ? 36 : 18, 2}}, matrix, shown);
    if (!isLabelled) continue;
    const TextStyle style{.size = kLabelSize, .horizontal = HorizontalAlign::Left, .wrap = false};
    // A height's text never changes, so a block made in an earlier frame is used again and a new
    // one is made only for a height not yet in the map.
    const TextBlock& label =
        heightLabels_.try_emplace(height, fmt::format("{} m", height), style).first->second;
    label.Draw(painter, matrix, {{46, -kLabelSize}, {300, kLabelSize}}, shown);
  }
}

}  // namespace field

REGISTER_COMPONENT(field::Scenery);
REGISTER_COMPONENT(field::LaneGuides);
REGISTER_COMPONENT(field::Ground);
