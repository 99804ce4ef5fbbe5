#include "engine/scene/Pool.h"

#include <algorithm>

#include "engine/scene/Scene.h"

/// Tells its pool when its instance goes out of use, so that a take never searches.
class PoolSlot : public Component {
 public:
  PoolSlot(Pool& pool, std::size_t index) : pool_(pool), index_(index), filling_(pool.filling_) {}
  void OnDisable() override {
    if (pool_ && pool_->filling_ == filling_) pool_->HandBack(index_);
  }

 private:
  Ref<Pool> pool_;
  std::size_t index_;
  int filling_;
};

Pool* Pool::Find(std::string_view templateName) {
  for (Pool* pool : Scene::Current().FindAll<Pool>()) {
    if (pool->recipe_.name == templateName) return pool;
  }
  return nullptr;
}

void Pool::OnCreate() {
  while (std::ssize(instances_) < size_) Grow();
  // The first made are the first taken.
  std::ranges::reverse(spare_);
}

void Pool::OnEnable() { HandBackUnheard(); }

// What was in use as the object went off may go out of use unheard: the first search is owed at once.
void Pool::OnDisable() { takesSinceSearch_ = instances_.size(); }

SceneObject& Pool::Take(Vec3 position) {
  SceneObject& instance = Spare();
  instance.SetPosition(position);
  instance.SetActive(true);
  return instance;
}

SceneObject& Pool::TakeAtLocal(Vec3 localPosition) {
  SceneObject& instance = Spare();
  instance.SetLocalPosition(localPosition);
  instance.SetActive(true);
  return instance;
}

SceneObject* Pool::Listed() {
  SceneObject* instance = nullptr;
  while (!instance && !spare_.empty()) {
    const std::size_t index = spare_.back();
    spare_.pop_back();
    isSpare_[index] = false;
    if (const auto& each = instances_[index]; each && !each->IsActiveSelf()) instance = each.Get();
  }
  return instance;
}

SceneObject& Pool::Spare() {
  const bool off = !Object().IsActive();
  if (off) ++takesSinceSearch_;
  if (SceneObject* instance = Listed()) return *instance;
  if (off && 2 * takesSinceSearch_ > instances_.size()) {
    // Some may have gone out of use unheard: those are taken before the pool grows. A search costs the pool's
    // size, so it waits for half as many takes since the last, and the pool stays within twice what is in
    // use.
    takesSinceSearch_ = 0;
    HandBackUnheard();
    if (SceneObject* instance = Listed()) return *instance;
  }
  SceneObject& instance = Grow();
  spare_.pop_back();
  isSpare_.back() = false;
  return instance;
}

void Pool::HandBackUnheard() {
  for (std::size_t index = 0; index < instances_.size(); ++index) {
    if (instances_[index] && !instances_[index]->IsActiveSelf()) HandBack(index);
  }
}

void Pool::HandBack(std::size_t index) {
  if (index >= isSpare_.size() || isSpare_[index]) return;
  isSpare_[index] = true;
  spare_.push_back(index);
}

void Pool::ChangeTemplate(const Template& recipe) {
  for (const auto& instance : std::exchange(instances_, {})) {
    if (instance) instance->Destroy();
  }
  spare_.clear();
  isSpare_.clear();
  ++filling_;
  recipe_.build = recipe.build;
  OnCreate();
}

SceneObject& Pool::Grow() {
  const std::size_t index = instances_.size();
  const auto buildInactive = [this, index](SceneObject& instance) {
    recipe_.build(instance);
    instance.Add<PoolSlot>(*this, index);
    instance.SetActive(false);
  };
  SceneObject& instance = *instances_.emplace_back(Instantiate({recipe_.name, buildInactive}, Object()));
  isSpare_.push_back(false);
  HandBack(index);
  return instance;
}

REGISTER_COMPONENT(Pool);
REGISTER_COMPONENT(PoolSlot);
