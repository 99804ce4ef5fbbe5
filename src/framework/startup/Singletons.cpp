/*
 * Supports the singleton templates with the quit test and the making of holder objects.
 */
#include "framework/startup/Singletons.h"

#include "engine/Engine.h"
#include "framework/utils/Types.h"

namespace singletons {

bool IsApplicationQuitting() { return !Engine::Exists() || Engine::Current().IsQuitting(); }

SceneObject& AddHolderObject(const std::type_info& type) {
  const std::string fullName = Types::NameOf(type);
  // "A.B.Foo" gives "[@Foo]". Without a dot, rfind returns npos, which plus 1 wraps to 0 and keeps
  // the whole name.
  return Scene::Current().AddObject("[@" + fullName.substr(fullName.rfind('.') + 1) + "]");
}

}  // namespace singletons
