// Finds the moments at which sounds begin in a clip, a slice of it in each frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class AudioClip;

class OnsetAnalyzer : public Component {
 public:
  /// Ends an analysis that is under way. Onsets are at least `spacing` steps of about 12 ms apart.
  void Analyze(std::shared_ptr<AudioClip> clip, int spacing);
  bool IsDone() const { return !work_.IsRunning(); }
  /// In seconds, ascending.
  const std::vector<float>& Onsets() const { return onsets_; }

 private:
  Routine Work(std::shared_ptr<AudioClip> clip, int spacing);

  RoutineHandle work_;
  std::vector<float> onsets_;
};
