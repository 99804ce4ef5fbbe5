// The pause screen: resume, or go home.
#pragma once

#include "framework/GUI.h"

class Image;

class UIPause : public GUIBase {
 public:
  Ref<Image> backgroundImage;

  /// Parameter 0 takes the answer: true to resume.
  bool Show(const GUIParams& parameters) override;
  void OnResumeButton() { Answer(true); }
  void OnHomeButton() { Answer(false); }
  void LogInterstitialEvent();

 private:
  void Answer(bool resume);

  std::function<void(bool)> onPauseResult;
};

using UIPauseHandler = HandlerOf<UIPause>;
