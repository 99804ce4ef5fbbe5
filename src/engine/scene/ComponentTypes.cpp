#include "engine/scene/ComponentTypes.h"

namespace ComponentTypes {
namespace {

// Filled before main, when the order of initialisation is not known: hence made at first use.
std::vector<const std::type_info*>& Registry() {
  static std::vector<const std::type_info*> types;
  return types;
}

}  // namespace

const std::vector<const std::type_info*>& All() { return Registry(); }

bool Register(const std::type_info& type) {
  Registry().push_back(&type);
  return true;
}

}  // namespace ComponentTypes
