// Every kind of component that the program has, known before the first one is made.
#pragma once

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

}  // namespace ComponentTypes

/// Written once, at file scope, in the source file of each component type, so that the type is known even
/// where no code adds it. The layers are linked whole, so no such file is left out of a program.
#define REGISTER_COMPONENT(...) template const bool ComponentTypes::kRegistered<__VA_ARGS__>
