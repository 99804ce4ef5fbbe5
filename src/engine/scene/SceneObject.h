// A named place in the scene. It owns its components and its children.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneMemory.h"
#include "engine/scene/Template.h"

class SceneObject final : public Tracked, public scene_memory::Shelved {
  static constexpr std::uint32_t kNoTriggerSlot = ~std::uint32_t(0), kManyTriggerSlots = kNoTriggerSlot - 1;
  // What a move reads and writes comes first, in as few cache lines as it takes: many objects move every
  // frame.
  mutable bool moved_ = true;
  /// Every object below this one is marked moved too, so that marking it again need not visit them.
  mutable bool belowMoved_ = false;
  /// Whether the world matrix is the identity, while it is known.
  mutable bool asWorldKnown_ = false, asWorld_ = false;
  /// The trigger world's slot of the object's trigger while it has exactly one, which follows its moves;
  /// else one of the two values above, which are no slots.
  std::uint32_t triggerSlot_ = kNoTriggerSlot;
  mutable Mat4 worldMatrix_{1};
  Vec3 localPosition_{0}, localScale_{1};
  Quat localRotation_{1, 0, 0, 0};
  SceneObject* parent_;  // objects at the root hang from the scene's hidden top object

 public:
  SceneObject(const SceneObject&) = delete;
  ~SceneObject();

  std::string name;
  std::string tag;

  // Components. Searches go depth first and begin with this object.

  /// Outside a template, on an active object, the component is created and enabled before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    (void)ComponentTypes::kRegistered<T>;
    T* component = new T(std::forward<Args>(args)...);
    Attach(component, HooksOf<T>());
    return *component;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !Parent() ? match : Parent()->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    T* match = Get<T>();
    for (std::size_t i = 0; !match && i < children_.size(); ++i) {
      if (includeInactive || children_[i]->activeSelf_)
        match = children_[i]->GetInChildren<T>(includeInactive);
    }
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> matches;
    Collect(matches, includeInactive);
    return matches;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// Some component of this object hears trigger contacts.
  bool HearsTriggers() const { return triggerHearers_ > 0; }
  /// Counts the times that any object began or ceased to hear them.
  static std::uint64_t HearingChanges() { return hearingChanges_; }

  // Hierarchy.

  SceneObject& AddChild(std::string childName);
  SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// No parent moves the object to the root. Its local placement is kept unless `keepWorld` is set.
  void SetParent(SceneObject* parent, bool keepWorld = false);
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  std::size_t ChildCount() const { return children_.size(); }
  SceneObject& Child(std::size_t index) const { return *children_.at(index); }
  SceneObject* FindChild(std::string_view childName) const;
  SceneObject* FindDescendant(std::string_view descendantName) const;
  /// True also for the object itself.
  bool IsWithin(const SceneObject& ancestor) const;
  std::size_t SiblingIndex() const;
  /// An index past the end makes the object the last child.
  void SetSiblingIndex(std::size_t index);

  // Life.

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  /// Active itself, under active parents, and fully built.
  bool IsActive() const { return active_; }
  std::uint32_t Deactivations() const { return deactivations_; }
  /// Destroys the object at the end of the frame.
  void Destroy();
  /// Ends the object and empties its Refs at once; its memory still lasts to the end of the frame.
  void DestroyNow();
  void DestroyChildren();
  bool IsDoomed() const { return doomed_; }
  /// Has effect for objects at the root.
  void KeepAcrossScenes() { kept_ = true; }

  // Placement.

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalAngles() const { return localAngles_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalAngles(Vec3 degrees);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  /// Turns the object about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * RotationFromAngles(degrees)); }
  /// Read for many objects in a frame: a matrix that stands takes no call.
  const Mat4& WorldMatrix() const { return moved_ ? WorkOutWorldMatrix() : worldMatrix_; }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// The inverse of the world axes that ToLocal turns a point by, or none when they are scaled to nothing:
  /// for a walk over many points, which then comes out as ToLocal would.
  const glm::mat3* InverseAxes() const;
  /// Its world matrix is the identity: the way from a child's space to the world and back leaves a plain
  /// point as it is, so that the child's moves can skip it.
  bool StandsAsTheWorld() const;
  /// Each coordinate a number, and none a zero of negative sign.
  static bool IsPlainPoint(Vec3 point) {
    for (int axis = 0; axis < 3; ++axis) {
      if (!std::isfinite(point[axis]) || (point[axis] == 0 && std::signbit(point[axis]))) return false;
    }
    return true;
  }
  /// Where a child at `local` stands under an object whose world matrix is `above`: to the bit, what the
  /// child's own matrix says, so that a place kept apart from any object can stand in for one's.
  static Vec4 PlacedUnder(const Mat4& above, Vec3 local) {
    return above[0] * local.x + above[1] * local.y + above[2] * local.z + above[3] * 1.0f;
  }

 private:
  friend class Scene;
  friend class TriggerWorld;
  friend SceneObject& Instantiate(const Template&, SceneObject*);

  SceneObject(std::string name, SceneObject* parent);

  template <class T>
  static constexpr Component::Hooks HooksOf() {
    // A hook that T inherits unchanged is still a member of Component.
    using Step = void (Component::*)();
    using Contact = void (Component::*)(Trigger&);
    // clang-format off
    return {!requires { { &T::OnFrame } -> std::same_as<Step>; },
            !requires { { &T::OnLateFrame } -> std::same_as<Step>; },
            !requires { { &T::OnTriggerEnter } -> std::same_as<Contact>;
                        { &T::OnTriggerExit } -> std::same_as<Contact>; }};
// clang-format on
}
template <class T>
void Collect(std::vector<T*>& matches, bool includeInactive) const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
  }
  for (const auto& child : children_) {
    if (includeInactive || child->activeSelf_) child->Collect(matches, includeInactive);
  }
}

void Attach(Component* component, Component::Hooks hooks);
std::unique_ptr<SceneObject> Detach();
void RefreshActivity();
void MarkActivity(std::vector<Component*>& affected);
void EndComponents();
void ExpireTree();
void MarkMoved();
/// The matrix worked out afresh after a change.
const Mat4& WorkOutWorldMatrix() const;

std::vector<std::unique_ptr<Component>> components_;
std::vector<std::unique_ptr<SceneObject>> children_;
std::uint32_t deactivations_ = 0;
bool activeSelf_ = true, active_ = true, building_ = false, doomed_ = false, ending_ = false, kept_ = false;

Vec3 localAngles_{0};
int triggerHearers_ = 0;
/// The inverse of the world axes, kept while they stand: a child placed in world space reads it each frame.
mutable glm::mat3 inverseAxes_{1};
mutable bool inverseKnown_ = false, flat_ = false;
static inline std::uint64_t hearingChanges_ = 0;
}
;
