// Turns a clip into note times: those of its onsets.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/Singletons.h"

class AudioClip;
class OnsetAnalyzer;

class NoteGeneratorBase : public RUverevave::Internal::SingletonMono<NoteGeneratorBase> {
 public:
  using OnComplete = std::function<void(const std::shared_ptr<AudioClip>&, const std::vector<float>&)>;

  Ref<OnsetAnalyzer> analyzer;
  OnComplete onCompleteEvent;

  /// Without `onComplete`, reports to the one given last. A new request replaces one that is under way.
  void GetNoteData(const std::shared_ptr<AudioClip>& clip, OnComplete onComplete = {},
                   const std::function<void(const std::string&)>& onError = {});

 private:
  Routine Analyze(std::shared_ptr<AudioClip> clip);
};
