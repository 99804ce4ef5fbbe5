// A reusable piece of animation: tracks that pose an object at any time of the clip.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/Curve.h"

class SceneObject;

struct AnimationClip {
  enum class Channel { X, Y, Z, AngleX, AngleY, AngleZ, Scale, ScaleX, ScaleY };
  using Track = std::function<void(SceneObject& root, float time)>;
  struct Cue {
    float time;
    std::function<void(SceneObject& root)> action;
  };

  /// Drives a local value of the descendant of that name ("" is the root), and lengthens the clip to fit.
  AnimationClip& Drive(std::string descendant, Channel channel, Curve curve);

  float length = 0;
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<Cue> cues;
};
