#include "engine/scene/ComponentTypes.h"

namespace ComponentTypes {
namespace {

// Filled before main, when the order of initialisation is not known: hence made at first use.
std::vector<const std::type_info*>& Registry() {
  static std::vector<const std::type_info*> types;
  return types;
}

std::vector<WrittenName>& Names() {
  static std::vector<WrittenName> names;
  return names;
}

}  // namespace

const std::vector<const std::type_info*>& All() { return Registry(); }

bool Register(const std::type_info& type) {
  Registry().push_back(&type);
  return true;
}

const std::vector<WrittenName>& Written() { return Names(); }

bool Name(const std::type_info& type, std::string_view written) {
  Names().push_back({&type, written});
  return true;
}

}  // namespace ComponentTypes
