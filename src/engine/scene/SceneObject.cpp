/*
 * Builds, links, switches and ends the objects of the scene tree. Moves, reorderings and ends take
 * the owning pointer out of the parent's list through Detach, then hand it to its next holder.
 * Whatever may switch an object ends in RefreshActivity, which compares the wanted state with the
 * stored one down the tree. The order in DestroyNow matters: the tree is switched off, its
 * components end, its Refs empty, and only then does the object leave its parent.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Contain.h"
#include "engine/scene/Scene.h"

namespace {

void NotifyChildrenChanged(const SceneObject& parent) {
  for (const auto& component : parent.Components()) component->OnChildrenChanged();
}

}  // namespace

// While the recipe runs, building_ keeps the object inactive, so its components are switched
// together by the one RefreshActivity at the end, when all of them exist.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent) {
  if (!recipe) throw std::invalid_argument("The template \"" + recipe.name + "\" is empty");
  SceneObject& object = parent ? parent->AddChild(recipe.name) : Scene::Current().AddObject(recipe.name);
  const bool held = std::exchange(object.building_, true);
  // Set directly, since children that the recipe adds copy active_ from their parent in the
  // constructor.
  object.active_ = false;
  try {
    recipe.build(object);
  } catch (...) {
    // building_ is still set here, so a half-built object ends without ever having been active.
    object.DestroyNow();
    throw;
  }
  object.building_ = held;
  object.RefreshActivity();
  return object;
}

// Its memory's cells begin on cache lines; a size of whole lines keeps its placement on two of them.
static_assert(sizeof(SceneObject) % 64 > 48 || sizeof(SceneObject) % 64 == 0,
              "A scene object rounds to whole cache lines");

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : parent_(parent), name(std::move(name)), active_(!parent || parent->active_) {}

SceneObject::~SceneObject() = default;

void SceneObject::Attach(Component* component, Component::Hooks hooks) {
  components_.emplace_back(component);
  component->object_ = this;
  component->hooks_ = hooks;
  // Only the step from none to one counts: a second hearer raises triggerHearers_ to 2 and leaves
  // hearingChanges_ alone.
  if (hooks.triggers && triggerHearers_++ == 0) ++hearingChanges_;
  component->OnAttach();
  component->Refresh();
}

SceneObject& SceneObject::AddChild(std::string childName) {
  return *children_.emplace_back(new SceneObject(std::move(childName), this));
}

// The pointer is moved out before the erase, which would otherwise delete the object. parent_
// stays as it was, so the caller can still read it, and the parent is notified when the child is
// already off its list.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = parent_->children_.begin() + std::ptrdiff_t(SiblingIndex());
  auto self = std::move(*place);
  parent_->children_.erase(place);
  NotifyChildrenChanged(*parent_);
  return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (!parent) parent = &Scene::Current().top_;
  if (parent == parent_ || ending_) return;
  // An object under its own descendant would own itself, and walks up the parents would not end.
  if (parent->IsWithin(*this)) throw std::invalid_argument("\"" + name + "\" cannot be put under itself");

  // Read before the move, since afterwards these would be worked out under the new parent.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  parent->children_.push_back(Detach());
  parent_ = parent;
  MarkMoved();
  NotifyChildrenChanged(*parent_);
  for (std::size_t i = 0; i < components_.size(); ++i) Contain([&] { components_[i]->OnParentChanged(); });
  if (keepWorld) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent->WorldScale();
    // A world scale of 6 under a parent of 2 gives a local scale of 3. Under a parent flattened on
    // some axis the division has no answer, so the local scale stays.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
  }
  RefreshActivity();
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
  const auto found =
      std::ranges::find_if(children_, [&](const auto& child) { return child->name == childName; });
  return found == children_.end() ? nullptr : found->get();
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
  for (const auto& child : children_) {
    if (child->name == descendantName) return child.get();
    if (SceneObject* found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::size_t SceneObject::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  if (ending_) return;
  auto self = Detach();
  auto& siblings = parent_->children_;
  // The object is already off the list, so with three siblings an index of 5 is cut to 2, the last
  // place.
  siblings.insert(siblings.begin() + std::ptrdiff_t(std::min(index, siblings.size())), std::move(self));
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  NotifyChildrenChanged(*parent_);
  RefreshActivity();
}

// The whole tree changes before any hook runs, so that a hook can find and use its neighbours.
void SceneObject::RefreshActivity() {
  // One list for all, used as a stack: a hook may switch other objects, whose components come after these
  // and are gone again when it returns. Many objects switched in a frame then take no memory each.
  thread_local std::vector<Component*> affected;
  // With three components of an outer call on the list, a nested call begins at 3 and cuts the
  // list back to 3. The walk goes by index because a nested call may reallocate the list.
  const std::size_t first = affected.size();
  MarkActivity(affected);
  const std::size_t end = affected.size();
  for (std::size_t i = first; i < end; ++i) affected[i]->Refresh();
  affected.resize(first);
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !building_ && !ending_ && parent_->active_;
  // Where the state stands, the objects below keep theirs too, so the walk stops.
  if (std::exchange(active_, active) == active) return;
  if (!active) ++deactivations_;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->MarkActivity(affected);
}

void SceneObject::Destroy() {
  if (!std::exchange(doomed_, true)) Scene::Current().doomedObjects_.emplace_back(this);
}

void SceneObject::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

void SceneObject::DestroyNow() {
  // Set before any hook runs, so that a hook which destroys the object again returns here. It also
  // makes MarkActivity switch the object off.
  if (std::exchange(ending_, true)) return;
  doomed_ = true;
  RefreshActivity();
  EndComponents();
  ExpireTree();
  Scene::Current().buriedObjects_.push_back(Detach());
}

void SceneObject::EndComponents() {
  for (Component* component : GetAllInChildren<Component>(true)) component->End();
}

void SceneObject::ExpireTree() {
  // Descendants get both flags here, so a later Destroy on one queues nothing.
  ending_ = doomed_ = true;
  Expire();
  for (const auto& component : components_) component->Expire();
  for (const auto& child : children_) child->ExpireTree();
}
