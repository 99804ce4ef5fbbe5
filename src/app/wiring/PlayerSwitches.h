// Carries the profile's switches to where no screen takes them: the vibrator, and the music after the profile
// was replaced by its cloud copy.
#pragma once

#include "engine/scene/Component.h"

class PlayerSwitches : public Component {
 public:
  void OnStart() override;
};
