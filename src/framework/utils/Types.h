// Types by their full names, in which dots part the namespaces: "Quendral.Utils.MessageBus".
#pragma once

#include <string>
#include <typeinfo>

namespace Types {

std::string NameOf(const std::type_info& type);
/// Looks among the game's components, whether or not one is in the scene, then among the plain types. Null
/// when there is none.
const std::type_info* GetType(std::string_view name);

}  // namespace Types
