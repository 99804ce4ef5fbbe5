#include "framework/startup/Singletons.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Engine.h"

namespace singletons {

bool IsApplicationQuitting() { return !Engine::Exists() || Engine::Current().IsQuitting(); }

SceneObject& AddHolderObject(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string qualified = demangled ? demangled.get() : type.name();
  const std::size_t colon = qualified.rfind(':');
  const std::string name = colon == std::string::npos ? qualified : qualified.substr(colon + 1);
  return Scene::Current().AddObject("[@" + name + "]");
}

}  // namespace singletons
