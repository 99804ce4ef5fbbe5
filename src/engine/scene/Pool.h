// Instances of one template, made ahead and reused. Deactivating an instance hands it back.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Pool : public Component {
 public:
  Pool(Template recipe, int size) : recipe_(std::move(recipe)), size_(size) {}

  /// The pool of the template of that name, if the scene has one.
  static Pool* Find(std::string_view templateName);

  /// An instance, active at that world position. The pool grows when all are in use.
  SceneObject& Take(Vec3 position);
  /// The same at that position in the pool object's space, which instances hang from.
  SceneObject& TakeAtLocal(Vec3 localPosition);

  /// Empties the pool and fills it from another template. The pool keeps its name.
  void ChangeTemplate(const Template& recipe);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PoolSlot;

  SceneObject& Grow();
  SceneObject& Spare();
  /// The last listed instance that is out of use, if any.
  SceneObject* Listed();
  void HandBack(std::size_t index);
  /// Under this object while it is off, an instance switching off tells no one: this lists all that are off.
  void HandBackUnheard();

  Template recipe_;
  int size_;
  std::vector<Ref<SceneObject>> instances_;
  /// Indices of instances that may be inactive, the next to take last; each is checked when taken.
  std::vector<std::size_t> spare_;
  std::vector<bool> isSpare_;
  /// Counts the fillings, so that an instance of an earlier one hands nothing back.
  int filling_ = 0;
  /// Takes while the object was off since the last search for instances gone out of use unheard.
  std::size_t takesSinceSearch_ = 0;
};
