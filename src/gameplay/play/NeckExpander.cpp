/*
 * Keeps the neck as one sprite that is stretched downwards from a fixed top, and sends a pulsing
 * bulge down it for a catch. neckSize holds the length in pieces and may be fractional. FitNeck
 * turns it into sprite height and position, so it has to run after every change of neckSize.
 */
#include "gameplay/play/NeckExpander.h"

#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kBulgeWidth = 1.3f;
constexpr float kBulgeLift = 0.01f;
constexpr int kMostSwallowSteps = 40;
constexpr float kSwellSeconds = 0.03f, kEbbSeconds = 0.05f;
constexpr float kStepSeconds = kSwellSeconds + kEbbSeconds;

/// The bulge's width, in neck widths. It is born swollen, and then pulses once a step.
float BulgeWidthAt(float time) {
  if (time < kSwellSeconds) return kBulgeWidth;
  // Steps last 0.08 seconds. At 0.095 the time within the step is 0.015, halfway through the
  // swell.
  const float inStep = std::fmod(time, kStepSeconds);
  if (inStep < kSwellSeconds) return Lerp(1.0f, kBulgeWidth, Evaluate(Ease::Default, inStep / kSwellSeconds));
  return Lerp(kBulgeWidth, 1.0f, Evaluate(Ease::Default, (inStep - kSwellSeconds) / kEbbSeconds));
}

}  // namespace

// These are the measures of the unstretched neck, so they must be read before anything makes it
// grow.
void NeckExpander::OnStart() {
  originalNeckScaleX = firstNeck->Object().LocalScale().x;
  baseNeckSizeY = firstNeck->size.y;
}

float NeckExpander::GetNeckHeight() const { return neckTemplate->WorldBounds().Size().y; }

void NeckExpander::ExpandNeck(float share) {
  neckSize += share;
  FitNeck();
}

void NeckExpander::_Reset() {
  neckSize = 1;
  FitNeck();
  // Bulges still on their way would otherwise run on below the shortened neck.
  upperNeckGroup->DestroyChildren();
}

void NeckExpander::FitNeck() {
  firstNeck->size.y = baseNeckSizeY * neckSize;
  // The sprite grows from its middle, so it is moved down by half of what it gained. With a piece
  // 1 high and a neck 3 high the drop is 1, and both tops stay 0.5 above the template's middle.
  const float drop = (firstNeck->WorldBounds().Size().y - GetNeckHeight()) / 2;
  firstNeck->Object().SetPosition(neckTemplate->Object().Position() - Vec3(0, drop, 0));
}

void NeckExpander::PlaySwallowEffect() {
  // Only whole pieces count: a neck of 2.7 gives 2 steps, or 0.16 seconds. The cap of 40 keeps
  // every bulge within 3.2 seconds.
  const float seconds = float(std::min(GetCurrentNeckCount(), kMostSwallowSteps)) * kStepSeconds;
  // Many catches in one frame make one bulge, so that a burst of notes costs no more than the eye sees.
  if (latest_.object && latest_.frame == Time::Frame() && latest_.seconds == seconds) return;
  SceneObject& bulge = upperNeckGroup->AddChild("Swallow");
  latest_ = {bulge, Time::Frame(), seconds};
  bulge.Add<SpriteRenderer>(neckTemplate->sprite, neckTemplate->sortingOrder).layer = neckTemplate->layer;
  bulge.SetPosition(neckTemplate->Object().Position() - Vec3(0, 0, kBulgeLift));

  // Start, piece height and width are captured by value, so a neck that grows meanwhile does not
  // disturb a bulge under way.
  const auto pose = [&bulge, top = bulge.LocalPosition(), piece = GetNeckHeight(),
                     width = originalNeckScaleX](float time) {
    // It spends its first two steps at the top.
    const float piecesDown = std::max(0.0f, std::floor(time / kStepSeconds) - 1);
    // At 0.2 seconds two whole steps are over, so it stands one piece down.
    bulge.SetLocalPosition(top - Vec3(0, piecesDown * piece, 0));
    bulge.SetLocalScale({width * BulgeWidthAt(time), 1, 1});
  };
  pose(0);
  Animate(bulge).Value(0, seconds, seconds, pose, Ease::Linear).Destroy();
}

REGISTER_COMPONENT(NeckExpander);
