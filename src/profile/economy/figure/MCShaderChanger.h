// Gives the blades' glow one shading over the menus and another in play.
#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "framework/Singletons.h"

class MCShaderChanger : public Quendral::Utils::SingletonMono<MCShaderChanger> {
 public:
  /// In play, and over the menus.
  std::optional<Shading> shader1, shader2;
  std::shared_ptr<Material> matGlowSword;

  void CheckShader();

  void OnStart() override { CheckShader(); }
};
