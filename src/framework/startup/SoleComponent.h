// The base of a component that a scene provides once and that is never made on demand. T names itself in
// `kName`. A class that overrides OnCreate calls this one first.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

template <class T>
class SoleComponent : public Component {
 public:
  /// Null, with an error line, when the scene has none.
  static T* Instance() {
    if (!instance_) Log::Error("The instance of {} is missing", T::kName);
    return instance_.Get();
  }

  /// The first stays; a later one removes itself.
  void OnCreate() override {
    if (instance_) {
      DestroyComponent();
    } else {
      instance_ = static_cast<T*>(this);
    }
  }

 private:
  static inline Ref<T> instance_;
};
