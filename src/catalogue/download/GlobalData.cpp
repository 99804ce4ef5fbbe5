/*
 * Records objects by name in a map, whose refusal of a taken name decides which object must go.
 */
#include "catalogue/download/GlobalData.h"

#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"

namespace Quendral::Utils {
namespace {
struct KeptObjects : std::map<std::string, Ref<SceneObject>> {};
}  // namespace

std::map<std::string, Ref<SceneObject>>& GlobalData::cache() { return PerRun<KeptObjects>(); }

void GlobalData::OnCreate() {
  if (!Object().Parent()) Object().KeepAcrossScenes();
  // emplace leaves an existing entry untouched and then returns false.
  const bool isFirst = cache().emplace(Object().name, Object()).second;
  if (!isFirst) Object().DestroyNow();
}

}  // namespace Quendral::Utils

REGISTER_COMPONENT(Quendral::Utils::GlobalData);
