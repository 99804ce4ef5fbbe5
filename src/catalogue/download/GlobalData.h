// Keeps its object across scenes, and destroys any later object of the same name that has one too.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace Quendral::Utils {

class GlobalData : public Component {
 public:
  /// By object name. Entries are never removed.
  static std::map<std::string, Ref<SceneObject>>& cache();

  void OnCreate() override;
};

}  // namespace Quendral::Utils
