/*
 * Makes every pool's objects up front under a holder of its own and hands them out by template
 * name. dict stores positions in pools, so that vector must keep its order after OnCreate.
 */
#include "themes/effects/PoolVFX.h"

#include "engine/core/Log.h"

void PoolVFX::OnCreate() {
  for (std::size_t i = 0; i < pools.size(); ++i) {
    SimplePool& pool = pools[i];
    const std::string& name = pool.templateObject.name;
    // The first pool of a name wins; a second one is left without new objects.
    if (!dict.emplace(name, i).second) {
      Log::Error("{}: there are two pools of {}", Object().name, name);
      continue;
    }
    SceneObject& holder = Object().AddChild("Pool " + name);
    for (int n = 0; n < pool.quantity; ++n)
      pool.objects.emplace_back(Instantiate(pool.templateObject, holder));
    pool.currentIndex = 0;
  }
}

SceneObject* PoolVFX::GetObject(std::string_view poolname) {
  const auto found = dict.find(poolname);
  if (found == dict.end()) return nullptr;
  SimplePool& pool = pools[found->second];
  if (pool.objects.empty()) return nullptr;
  // With three objects the fourth call gets the first again, whether or not it is still in use.
  if (pool.currentIndex >= std::ssize(pool.objects)) pool.currentIndex = 0;
  return pool.objects[pool.currentIndex++].Get();
}

REGISTER_COMPONENT(PoolVFX);
