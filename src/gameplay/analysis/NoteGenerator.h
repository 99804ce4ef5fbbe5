// Turns a clip into a list of note times, for tools that draft a level.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AudioClip;

namespace Quendral::Audio {

struct NoteGenerator {
  using OnComplete = std::function<void(const std::shared_ptr<AudioClip>&, const std::vector<float>&)>;
  using OnError = std::function<void(const std::string&)>;

  /// Calls one of the two before it returns. Times are in seconds.
  static void GetNoteData(const std::shared_ptr<AudioClip>& clip, const OnComplete& onComplete,
                          const OnError& onError);
};

}  // namespace Quendral::Audio
