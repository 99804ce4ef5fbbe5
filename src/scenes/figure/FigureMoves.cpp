/*
 * Builds the bones of a skin by code and the clips that move them. Clips find bones by name, so
 * the skeleton and the dance both form their names through Named and Limbs::Bone. The table in
 * BothSides drives both arms: it mirrors the angles by sign and sets the beats of the slashes,
 * from which the curves and the trail cues are timed. Cues call MCAnimatorEvent on an object above
 * the animated one.
 */
#include "scenes/figure/FigureMoves.h"

#include "engine/scene/SceneObject.h"
#include "profile/economy/figure/MCAnimatorEvent.h"

namespace figure_moves {
namespace {

using enum AnimationClip::Channel;

constexpr float kBeat = 0.55f;
// The dance lasts 8 beats of 0.55 s, or 4.4 s. Swing spreads its keys over just this time, so that
// its curves end where they began and the loop has no jump.
constexpr int kBeats = 8;
constexpr float kHipHeight = 0.46f;
// A slash, in seconds before and after its beat.
constexpr float kWindUp = 0.36f, kStrike = 0.14f, kHold = 0.12f, kRecovery = 0.44f;

struct Limbs {
  std::string side;
  /// Of x, on that side.
  float sign;
  // In rising order and at least two beats apart: a slash takes 0.5 s before its beat and 0.44 s
  // after it, while a beat is 0.55 s, so neighbouring beats would put the keys out of order. Beat
  // 6 is on both sides, which makes the double slash.
  std::vector<int> slashBeats;
  void (MCAnimatorEvent::*trailOn)(), (MCAnimatorEvent::*trailOff)();

  std::string Bone(const char* part) const { return side + part; }
};

const std::vector<Limbs>& BothSides() {
  static const std::vector<Limbs> sides{
      {"Left", 1, {2, 6}, &MCAnimatorEvent::Hit_L_On, &MCAnimatorEvent::Hit_L_Off},
      {"Right", -1, {4, 6}, &MCAnimatorEvent::Hit_R_On, &MCAnimatorEvent::Hit_R_Off}};
  return sides;
}

std::string Named(const std::string& bone) { return "mixamorig_" + bone; }

SceneObject& AddBone(SceneObject& parent, const std::string& bone, Vec3 position, Vec3 angles = Vec3(0)) {
  SceneObject& object = parent.AddChild(Named(bone));
  object.SetLocalPosition(position);
  object.SetLocalAngles(angles);
  return object;
}

// The listener is looked up when the cue fires, not when the clip is made. Without one the cue
// does nothing, so a figure can dance without its events.
AnimationClip::Cue Cue(float time, void (MCAnimatorEvent::*event)()) {
  return {time, [event](SceneObject& root) {
            if (auto* listener = root.GetInParents<MCAnimatorEvent>()) (listener->*event)();
          }};
}

/// From one value to the other and back, `count` times in the dance.
Curve Swing(float from, float to, int count) {
  Curve curve;
  // Even keys hold `from` and odd ones `to`, with one key more than there are halves to come back
  // to the start. A count of 4 gives 9 keys, 0.55 s apart.
  for (int half = 0; half <= 2 * count; ++half) {
    curve.keys.push_back(
        {kBeat * kBeats * float(half) / float(2 * count), half % 2 ? to : from, Ease::InOutSine});
  }
  return curve;
}

// Angles are given for the left side and turned over by the sign for the right. A slash on beat 2
// lands at 1.1 s: it leaves rest at 0.6, is raised at 0.96, stays struck until 1.22 and rests
// again at 1.54.
Curve Slashes(const Limbs& limbs, float rest, float raised, float struck) {
  Curve curve{{0, rest * limbs.sign}};
  for (const int beat : limbs.slashBeats) {
    const float time = kBeat * float(beat);
    curve.keys.insert(curve.keys.end(), {{time - kStrike - kWindUp, rest * limbs.sign},
                                         {time - kStrike, raised * limbs.sign, Ease::OutCubic},
                                         {time, struck * limbs.sign, Ease::InOutSine},
                                         {time + kHold, struck * limbs.sign},
                                         {time + kRecovery, rest * limbs.sign, Ease::InOutQuad}});
  }
  return curve;
}

}  // namespace

void AddSkeleton(SceneObject& skin) {
  SceneObject& hips = AddBone(skin, "Hips", {0, kHipHeight, 0});
  SceneObject* chest = &hips;
  // Each bone hangs from the one before, so `chest` ends as Spine2, 0.3 above the hips, and
  // carries the neck and both shoulders.
  for (const char* bone : {"Spine", "Spine1", "Spine2"}) chest = &AddBone(*chest, bone, {0, 0.1f, 0});
  AddBone(AddBone(*chest, "Neck", {0, 0.16f, 0}), "Head", {0, 0.42f, 0});

  for (const Limbs& limbs : BothSides()) {
    const Vec3 outwards{limbs.sign, 0, 0};
    AddBone(hips, limbs.Bone("UpLeg"), outwards * 0.14f);
    SceneObject& shoulder = AddBone(*chest, limbs.Bone("Shoulder"), outwards * 0.14f + Vec3(0, 0.04f, 0));
    SceneObject& arm = AddBone(shoulder, limbs.Bone("Arm"), outwards * 0.1f, {0, 18 * limbs.sign, 0});
    SceneObject& foreArm = AddBone(arm, limbs.Bone("ForeArm"), outwards * 0.2f);
    // The sword's holder gets no "mixamorig_" prefix, unlike the bones: it is plain "LeftSword" or
    // "RightSword".
    AddBone(foreArm, limbs.Bone("Hand"), outwards * 0.22f).AddChild(limbs.Bone("Sword"));
  }
}

AnimationClip Dance() {
  AnimationClip clip{.loops = true};
  clip.Drive(Named("Hips"), Y, Swing(kHipHeight - 0.015f, kHipHeight + 0.04f, kBeats));
  clip.Drive(Named("Spine"), AngleZ, Swing(-3, 3, kBeats / 2));
  // Leans against the spine's swing, which keeps the head more upright.
  clip.Drive(Named("Neck"), AngleZ, Swing(6, -6, kBeats / 2));
  clip.Drive(Named("Neck"), AngleX, Swing(-2, 5, kBeats));
  for (const Limbs& limbs : BothSides()) {
    // The left leg swings from 0 to 10 degrees and the right one from -10 to 0 in the same time,
    // so that one moves out while the other comes in.
    const float tap = 5 * limbs.sign;
    clip.Drive(Named(limbs.Bone("UpLeg")), AngleZ, Swing(tap - 5, tap + 5, kBeats / 2));
    clip.Drive(Named(limbs.Bone("Arm")), AngleZ, Slashes(limbs, -42, -8, -48));
    clip.Drive(Named(limbs.Bone("ForeArm")), AngleZ, Slashes(limbs, 24, 10, 0));
    clip.Drive(Named(limbs.Bone("Hand")), AngleZ, Slashes(limbs, -8, -6, -56));
    for (const int beat : limbs.slashBeats) {
      // The trail is on from the start of the strike to the end of the hold, so the wind-up and
      // the recovery leave none.
      clip.cues.push_back(Cue(kBeat * float(beat) - kStrike, limbs.trailOn));
      clip.cues.push_back(Cue(kBeat * float(beat) + kHold, limbs.trailOff));
    }
  }
  return clip;
}

AnimationClip Sway() {
  AnimationClip clip{.loops = true};
  // Holds the height at 0, so that this clip also sets the channel that the jump of Tornado moves.
  clip.Drive("", Y, {{0, 0}});
  // The first part slows down towards 16 degrees and the last speeds up towards 0, so the turn
  // passes the loop's seam at an even speed.
  clip.Drive("", AngleY,
             {{0, 0}, {1.7f, 16, Ease::OutSine}, {5.1f, -16, Ease::InOutSine}, {6.8f, 0, Ease::InSine}});
  return clip;
}

AnimationClip Tornado() {
  constexpr float kSeconds = 0.6f;
  AnimationClip clip;
  clip.Drive("", Y, {{0, 0}, {kSeconds / 2, 0.16f, Ease::OutQuad}, {kSeconds, 0, Ease::InQuad}});
  // A full turn ends facing the way it began.
  clip.Drive("", AngleY, {{0, 0}, {kSeconds, 360, Ease::InOutSine}});
  clip.cues = {Cue(0, &MCAnimatorEvent::Trail_ON), Cue(kSeconds, &MCAnimatorEvent::End_Tornado)};
  return clip;
}

}  // namespace figure_moves
