// Home keeps its unlocked songs in the animal game's record, and Discovery in the profile. Whenever either
// record is saved, this gives each the other's songs, in the same write.
#pragma once

#include "engine/scene/Component.h"

class SharedSongUnlocks : public Component {
 public:
  void OnCreate() override;

 private:
  void Share();
};
