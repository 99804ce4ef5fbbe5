#include "framework/utils/Types.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Strings.h"
#include "engine/scene/ComponentTypes.h"

namespace Types {

std::string NameOf(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return Strings::Replace(demangled ? demangled.get() : type.name(), "::", ".");
}

const std::type_info* GetType(std::string_view name) {
  for (const std::type_info* type : ComponentTypes::All()) {
    if (NameOf(*type) == name) return type;
  }
  for (const ComponentTypes::WrittenName& written : ComponentTypes::Written()) {
    if (Strings::Replace(written.name, "::", ".") == name) return written.type;
  }
  for (const auto* type : {&typeid(bool), &typeid(int), &typeid(long), &typeid(float), &typeid(double)}) {
    if (NameOf(*type) == name) return type;
  }
  return name == "string" ? &typeid(std::string) : nullptr;
}

}  // namespace Types
