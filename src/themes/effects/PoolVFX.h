// Effect objects that are made ahead and handed out in rotation, just as they are.
#pragma once

#include <map>

#include "framework/Singletons.h"

class PoolVFX : public Quendral::Utils::SingletonMono<PoolVFX> {
 public:
  struct SimplePool {
    Template templateObject;
    int quantity = 0;
    std::vector<Ref<SceneObject>> objects;
    int currentIndex = 0;
  };

  /// Their templates have distinct names.
  std::vector<SimplePool> pools;

  /// Null for an unknown or empty pool.
  SceneObject* GetObject(std::string_view poolname);

  void OnCreate() override;

 private:
  std::map<std::string, std::size_t, std::less<>> dict;
};
