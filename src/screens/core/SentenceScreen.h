// What the two screens that follow a miss share: a sentence that slides in from the right, stays and leaves.
#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "framework/GUI.h"

class Image;
class Label;
class UiRect;

class SentenceScreen : public GUIBase {
 public:
  Ref<UiRect> panelText;
  Ref<Label> txtSentence;
  Ref<Image> dinoHead_1, dinoNeck;

  /// A sentence that has not begun to leave stays.
  void Hide(const GUIParams& parameters) override;

 protected:
  /// Puts the panel off the screen, and ends what an earlier show left running.
  void ParkSentence();
  void SetSentence(const std::string& id);
  void SlideIn(float staySeconds, const Action& onArrival = {});

 private:
  Tween SlideTo(float x, Ease ease);

  Tween tweenMoveOut;
};
