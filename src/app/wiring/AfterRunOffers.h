// Opens the song offer when the menu comes back after a finished run. When another popup opens then, the
// offer waits for a later run.
#pragma once

#include "engine/scene/Component.h"

class AfterRunOffers : public Component {
 public:
  void OnCreate() override;

 private:
  bool hasRunEnded_ = false;
};
