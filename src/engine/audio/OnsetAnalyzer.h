// Finds the moments at which the notes of a clip begin, a little in each frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class AudioClip;

class OnsetAnalyzer : public Component {
 public:
  /// Drops any analysis under way. Onsets lie more than `spacing` hundredths of a second apart.
  /// A clip that cannot be read has none.
  void Analyze(std::shared_ptr<AudioClip> clip, int spacing);
  bool IsDone() const { return done_; }
  /// In seconds, once the analysis is done.
  const std::vector<float>& Onsets() const { return onsets_; }

 private:
  Routine Run(std::shared_ptr<AudioClip> clip, int spacing);

  bool done_ = false;
  std::vector<float> onsets_;
};
