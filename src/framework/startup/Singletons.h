// The bases through which managers are reached. Every instance ends with the engine. Main thread only.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"

namespace singletons {

bool IsApplicationQuitting();
/// A new object at the root, named "[@Type]".
SceneObject& AddHolderObject(const std::type_info& type);

/// The stored component of a type, and the ways to come by one.
template <class T>
struct Slot {
  static inline Ref<T> stored;

  static T* Find() {
    if (!stored && Scene::Exists()) stored = Scene::Current().FindFirst<T>();
    return stored.Get();
  }
  static T* Create() {
    stored = AddHolderObject(typeid(T)).template Add<T>();
    return stored.Get();
  }
};

template <class T, bool kCreatesWhenMissing>
class Findable : public Component {
 public:
  static T* Instance() {
    T* found = Slot<T>::Find();
    if constexpr (kCreatesWhenMissing) {
      if (!found) return Slot<T>::Create();
    }
    return found;
  }
  /// Null once the application quits, so that late callers make no new manager.
  static T* instance() { return IsApplicationQuitting() ? nullptr : Instance(); }
  static bool IsInstanceValid() { return bool(Slot<T>::stored); }
};

template <class T>
class Plain {
 public:
  static T* Instance() { return &PerRun<T>(); }
  static T* instance() { return Instance(); }
};

}  // namespace singletons

namespace Quendral::Utils {

/// Found in the scene, or else created.
template <class T>
using SingletonMono = singletons::Findable<T, true>;

/// Found in the scene, or else null.
template <class T>
using SingletonMonoNoAutoGen = singletons::Findable<T, false>;

/// Created at first use, whatever the scene holds.
template <class T>
class LazySingletonMono : public Component {
 public:
  static T* instance() {
    T* stored = singletons::Slot<T>::stored.Get();
    return stored ? stored : singletons::Slot<T>::Create();
  }
};

template <class T>
using Singleton = singletons::Plain<T>;

}  // namespace Quendral::Utils

namespace RUverevave::Internal {

/// A manager that a scene provides. The first copy stays, across scenes if it is at the root; later ones go.
/// A class that overrides OnCreate calls this one first.
template <class T>
class SingletonMono : public Component {
 public:
  /// Each one is stored as it is created, so once the engine ends, one that is not stored is gone: a search
  /// then would walk every object left, each time.
  static T* instance() {
    return singletons::IsApplicationQuitting() ? singletons::Slot<T>::stored.Get()
                                               : singletons::Slot<T>::Find();
  }

  void OnCreate() override {
    Ref<T>& stored = singletons::Slot<T>::stored;
    if (!stored) stored = static_cast<T*>(this);
    if (!IsTheInstance()) {
      Object().Destroy();
    } else if (!Object().Parent()) {
      Object().KeepAcrossScenes();
    }
    Scene::Current().onLoaded.Connect(*this, [this](const std::string&) { OnEventLevelWasLoaded(); });
  }

  virtual void OnEventLevelWasLoaded() {
    for (T* copy : Scene::Current().FindAll<T>()) {
      if (copy != instance()) copy->Object().DestroyNow();
    }
  }

 protected:
  /// False for a second copy, which is on its way out.
  bool IsTheInstance() const { return singletons::Slot<T>::stored.Get() == this; }
};

template <class T>
using Singleton = singletons::Plain<T>;

}  // namespace RUverevave::Internal
