// Types by their full names, in which dots part the namespaces: "Quendral.Utils.MessageBus".
#pragma once

#include <string>
#include <typeinfo>

namespace Types {

std::string NameOf(const std::type_info& type);
/// Looks among the game's components, whether or not one is in the scene, by the compiler's name and then by
/// the name their registration wrote (a screen's handler by its alias, not its template's name), then among
/// the plain types. Null when there is none.
const std::type_info* GetType(std::string_view name);

}  // namespace Types
