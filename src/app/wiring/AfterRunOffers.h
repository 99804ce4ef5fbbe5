// Makes at most one offer when the menu comes back after a finished run: a blade if one is due, else songs.
#pragma once

#include "engine/scene/Component.h"

class AfterRunOffers : public Component {
 public:
  void OnCreate() override;

 private:
  bool hasRunEnded_ = false;
};
