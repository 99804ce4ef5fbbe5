// The base of the content service client's components: made at first use, kept across scenes, and never
// made again once it has gone.
#pragma once

#include "engine/core/Log.h"
#include "framework/Singletons.h"
#include "framework/utils/Types.h"

namespace Quendral::QCM {

template <class T>
class SingletonQcm : public Component {
 public:
  static T* Instance() {
    if (PerRun<State>().m_ShuttingDown) {
      Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", Types::NameOf(typeid(T)));
      return nullptr;
    }
    if (T* found = singletons::Slot<T>::Find()) return found;
    SceneObject& holder = Scene::Current().AddObject(Types::NameOf(typeid(T)) + " (Singleton)");
    holder.KeepAcrossScenes();
    T& made = holder.Add<T>();
    singletons::Slot<T>::stored = made;
    return &made;
  }

  void OnQuit() override { PerRun<State>().m_ShuttingDown = true; }
  void OnDestroy() override { PerRun<State>().m_ShuttingDown = true; }

 private:
  struct State {
    bool m_ShuttingDown = false;
  };
};

class ResourceLoaderManager : public SingletonQcm<ResourceLoaderManager> {};

struct ConfigData : Component {
  std::string access_key, device_advertising_id;
};

}  // namespace Quendral::QCM
