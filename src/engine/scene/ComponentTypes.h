// Every kind of component that the program has, known before the first one is made.
#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

namespace ComponentTypes {

/// In no particular order, each type once.
const std::vector<const std::type_info*>& All();
bool Register(const std::type_info& type);

/// One flag for each type: its definition and SceneObject::Add's use of it both register the type, and only
/// once.
template <class T>
inline const bool kRegistered = Register(typeid(T));

/// A registered type under the name its registration wrote: an alias keeps its own name there, where the
/// compiler knows only the type it stands for, and a type of an unnamed namespace the name its file gives it.
struct WrittenName {
  const std::type_info* type;
  std::string_view name;
};
/// In no particular order.
const std::vector<WrittenName>& Written();
bool Name(const std::type_info& type, std::string_view written);

}  // namespace ComponentTypes

#define COMPONENT_TYPES_JOIN_(a, b) a##b
#define COMPONENT_TYPES_JOIN(a, b) COMPONENT_TYPES_JOIN_(a, b)

/// Written once, at file scope, in the source file of each component type, so that the type is known even
/// where no code adds it. The layers are linked whole, so no such file is left out of a program.
#define REGISTER_COMPONENT(...)                                                        \
  [[maybe_unused]] static const bool COMPONENT_TYPES_JOIN(kComponentNamed, __LINE__) = \
      ComponentTypes::Name(typeid(__VA_ARGS__), #__VA_ARGS__);                         \
  template const bool ComponentTypes::kRegistered<__VA_ARGS__>
