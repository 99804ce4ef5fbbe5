#include "engine/scene/Pool.h"

#include <algorithm>

#include "engine/scene/Scene.h"

Pool* Pool::Find(std::string_view templateName) {
  for (Pool* pool : Scene::Current().FindAll<Pool>()) {
    if (pool->recipe_.name == templateName) return pool;
  }
  return nullptr;
}

void Pool::OnCreate() {
  while (std::ssize(instances_) < size_) Grow();
}

SceneObject& Pool::Take(Vec3 position) {
  const auto spare =
      std::ranges::find_if(instances_, [](const auto& each) { return each && !each->IsActiveSelf(); });
  SceneObject& instance = spare != instances_.end() ? **spare : Grow();
  instance.SetPosition(position);
  instance.SetActive(true);
  return instance;
}

void Pool::ChangeTemplate(const Template& recipe) {
  for (const auto& instance : std::exchange(instances_, {})) {
    if (instance) instance->Destroy();
  }
  recipe_.build = recipe.build;
  OnCreate();
}

SceneObject& Pool::Grow() {
  const auto buildInactive = [this](SceneObject& instance) {
    recipe_.build(instance);
    instance.SetActive(false);
  };
  return *instances_.emplace_back(Instantiate({recipe_.name, buildInactive}, Object()));
}

REGISTER_COMPONENT(Pool);
