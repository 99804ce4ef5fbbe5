// A piece of behaviour on a scene object. The engine calls the hooks that a class overrides.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneMemory.h"

class SceneObject;
class Trigger;
struct RunningRoutine;

class Component : public Tracked, public scene_memory::Shelved {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  /// Not yet known inside a constructor: use OnAttach or OnCreate.
  SceneObject& Object() const { return *object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and on an active object.
  bool IsLive() const { return live_; }
  /// Removes this component, not its object, at the end of the frame.
  void DestroyComponent();

  /// Runs the routine up to its first wait. It ends with this component, or when its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// At once, inside SceneObject::Add, while the template may still be unfinished.
  virtual void OnAttach() {}
  /// Once, when the template is fully built and the object is active for the first time.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the component's first frame.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}
  virtual void OnParentChanged() {}
  /// A child came, went, changed places or was switched on or off.
  virtual void OnChildrenChanged() {}
  virtual void OnTriggerEnter(Trigger& /*other*/) {}
  virtual void OnTriggerExit(Trigger& /*other*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  /// Lower orders take their frame steps first; equal ones in the order of their starts.
  virtual int FrameOrder() const { return 0; }

 protected:
  /// A component whose late step has nothing to do until something wakes it need not be visited: many
  /// idle ones would cost a frame their memory.
  void RestLateSteps(bool resting);
  /// The same for the frame step.
  void RestFrameSteps(bool resting);

 private:
  friend class RoutineRunner;
  friend class Scene;
  friend class SceneObject;
  friend class StepList;
  friend class TriggerWorld;

  /// The hooks that cost time every frame, noted only for the classes that override them.
  struct Hooks {
    bool frame = false, lateFrame = false, triggers = false;
  };

  void Refresh();
  void End();

  // Packed without gaps, so that a derived class's first fields share the cache line of its object and state.
  SceneObject* object_ = nullptr;
  /// The running routines of this component, kept by the routine runner.
  RunningRoutine *firstRoutine_ = nullptr, *lastRoutine_ = nullptr;
  /// The places in the late and the frame steps, once started.
  std::uint32_t lateSlot_ = ~std::uint32_t(0), frameSlot_ = ~std::uint32_t(0);
  Hooks hooks_;
  bool enabled_ = true, created_ = false, live_ = false, started_ = false, ended_ = false;
};
