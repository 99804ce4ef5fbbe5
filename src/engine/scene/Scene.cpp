/*
 * Holds the object tree under one unnamed top object, builds scenes into it and takes them down
 * again. Build keeps new objects inactive until the builder is done, then refreshes the affected
 * components together. RunStarts starts waiting components and enters those with frame hooks in
 * the step lists. Destruction is put off: DestroyDoomed ends what is doomed, holds ended
 * components in a buried list, and frees them only after the step lists were swept.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

// Goes depth first, a parent before its children; an inactive object hides its whole subtree.
void VisitActive(const SceneObject& parent, const std::function<void(SceneObject&)>& visit) {
  for (const auto& child : parent.Children()) {
    if (!child->IsActiveSelf()) continue;
    visit(*child);
    VisitActive(*child, visit);
  }
}

// Counts inactive objects too, but not the parent: one root with two children gives 1 + 2 = 3.
std::size_t CountBelow(const SceneObject& parent) {
  std::size_t count = parent.ChildCount();
  for (const auto& child : parent.Children()) count += CountBelow(*child);
  return count;
}

}  // namespace

Scene::Scene() : top_("", nullptr) {}

Scene::~Scene() { DestroyAll(); }

SceneObject& Scene::AddObject(std::string name) {
  SceneObject& object = top_.AddChild(std::move(name));
  object.building_ = building_;
  object.active_ = !building_;
  return object;
}

std::size_t Scene::ObjectCount() const { return CountBelow(top_); }

SceneObject* Scene::Find(std::string_view name) const {
  SceneObject* found = nullptr;
  VisitActive(top_, [&](SceneObject& object) {
    // The walk cannot be cut short, so the test on found keeps the first match.
    if (!found && object.name == name) found = &object;
  });
  return found;
}

std::vector<SceneObject*> Scene::FindWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  VisitActive(top_, [&](SceneObject& object) {
    if (object.tag == tag) found.push_back(&object);
  });
  return found;
}

void Scene::RegisterScene(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

// Of several calls within a frame the last one wins.
void Scene::Load(std::string name) { nextScene_ = std::move(name); }

void Scene::LoadNow(const std::string& name) {
  const auto builder = builders_.find(name);
  // An unknown name leaves the current scene untouched, as nothing is destroyed before this point.
  if (builder == builders_.end()) {
    Log::Error("There is no scene \"{}\"", name);
    return;
  }
  for (const auto& root : Roots()) {
    if (!root->kept_) root->Destroy();
  }
  DestroyDoomed();
  name_ = name;
  Build(builder->second);
  onLoaded.Raise(name_);
}

void Scene::Build(const Builder& builder) {
  building_ = true;
  Contain([&] { builder(*this); });
  building_ = false;

  // The flag is cleared in the whole tree before activity is marked anywhere, and all affected
  // components are gathered before the first is refreshed.
  const std::function<void(SceneObject&)> release = [&](SceneObject& object) {
    object.building_ = false;
    for (const auto& child : object.Children()) release(*child);
  };
  release(top_);
  std::vector<Component*> affected;
  for (const auto& root : Roots()) root->MarkActivity(affected);
  for (Component* component : affected) component->Refresh();
}

void Scene::RegisterTemplate(std::string path, Template recipe) {
  templates_[std::move(path)] = std::move(recipe);
}

// The pointer outlasts the registering of other templates, as a map's entries do not move;
// registering the same path again changes what it points to.
const Template* Scene::FindTemplate(std::string_view path) const {
  const auto found = templates_.find(path);
  return found == templates_.end() ? nullptr : &found->second;
}

void Scene::RunStarts() {
  // A start may enable further components, which start in the same pass.
  for (std::size_t i = 0; i < starting_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component* component = starting_[i].Get();
    // The exchange comes last, so a component that is not live is not marked as started, and one
    // listed twice starts once.
    if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
    if (component->hooks_.frame) frameSteps_.Add(*component);
    if (component->hooks_.lateFrame) lateSteps_.Add(*component);
    Contain([component] { component->OnStart(); });
  }
  starting_.clear();
}

void Scene::EndFrame() {
  DestroyDoomed();
  // The name is taken out before loading, so a Load called by the new scene's builder waits for
  // the next frame's end.
  if (const auto name = std::exchange(nextScene_, std::nullopt)) LoadNow(*name);
}

void Scene::DestroyDoomed() {
  // Each batch is swapped out before it is walked, so whatever is doomed meanwhile lands in a
  // fresh list and gets another round.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    for (const Ref<SceneObject>& object : std::exchange(doomedObjects_, {})) {
      if (object) object->DestroyNow();
    }
    for (const Ref<Component>& doomed : std::exchange(doomedComponents_, {})) {
      Component* component = doomed.Get();
      if (!component) continue;
      component->End();
      component->Expire();
      // Only the step from 1 to 0 hearers counts as a change; from 2 to 1 the object still hears
      // triggers.
      if (component->hooks_.triggers && --component->Object().triggerHearers_ == 0)
        ++SceneObject::hearingChanges_;
      auto& siblings = component->Object().components_;
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      buriedComponents_.push_back(std::move(*place));
      siblings.erase(place);
    }
  }
  if (buriedObjects_.empty() && buriedComponents_.empty()) return;
  // The step lists are long where much is in play; they are swept only when one of theirs ended.
  if (std::exchange(stepsEnded_, false)) {
    // The buried components still exist here, so the lists can drop them before their memory goes.
    frameSteps_.DropEnded();
    lateSteps_.DropEnded();
  }
  buriedComponents_.clear();
  buriedObjects_.clear();
}

void Scene::DestroyAll() {
  // A hook of the last objects may make new ones.
  while (!Roots().empty()) {
    top_.DestroyChildren();
    DestroyDoomed();
  }
}

void Scene::ForEachLive(const std::function<void(Component&)>& action) {
  for (Component* component : FindAll<Component>()) {
    // Tested just before each call, since an earlier action may have switched this component off.
    if (component->live_) Contain([&] { action(*component); });
  }
}

void Scene::NotifyPause(bool paused) {
  ForEachLive([paused](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
  ForEachLive([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyQuit() { ForEachLive(&Component::OnQuit); }
