// Every kind of component that the program can add, known before the first one is made.
#pragma once

#include <typeinfo>
#include <vector>

namespace ComponentTypes {

/// In no particular order.
const std::vector<const std::type_info*>& All();
bool Register(const std::type_info& type);

/// SceneObject::Add names its type here, so that every type it is written for is known from the start.
template <class T>
inline const bool kRegistered = Register(typeid(T));

}  // namespace ComponentTypes
