// Hands out the packs other than the current one in shuffled order, each once in a cycle.
#pragma once

#include <vector>

#include "framework/Singletons.h"

struct ThemePack;

class DinoSkinRandomizer : public Quendral::Utils::SingletonMono<DinoSkinRandomizer> {
 public:
  bool m_unlockedPacksOnly = false;

  /// Rebuilds the list for a new current pack, and restarts the cycle.
  void OnThemeChanged(const ThemePack& current);
  void Suffle();
  /// Null when there is no pack to hand out.
  const ThemePack* GetRandomPack();

  void OnCreate() override;

 private:
  std::vector<const ThemePack*> m_validPacks;
  /// The packs of this cycle that are not yet handed out.
  std::size_t m_randomIndexCounter = 0;
};
