// Swaps objects that exist only in English for their stand-ins when the player reads another language.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class LocalizeEngLishOrElse : public Component {
 public:
  void OnStart() override;

  std::vector<Ref<SceneObject>> englishGroup, otherGroup;
};
