// The fixture of tests of a stage's components: the game's managers, and nothing on the stage yet.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/startup/GSystem.h"
#include "gameplay/play/GamePlayConstant.h"
#include "services/remoteconfig/RemoteConfigHandler.h"
#include "support/DrawingTest.h"
#include "themes/lights/ThemeVisualController.h"

class StageTest : public DrawingTest {
 protected:
  // The managers must exist before the accessors below are used, since those dereference their
  // instances unchecked. Errors logged during the build are cleared, so a test counts just its
  // own.
  StageTest() {
    Scene::Current().Build([](Scene& scene) { scene.AddObject("System").Add<GSystem>(); });
    Constants().themeActive = ThemeIndex::square_v;
    log.errors.clear();
  }

  static UserData& Profile() { return *GSystem::instance()->userData; }
  static GamePlayConstant& Constants() { return *GamePlayConstant::Instance(); }
  static ThemeVisualController& Driver() { return *ThemeVisualController::Instance(); }
  static Fog& TheFog() { return Renderer::Current().fog; }
  // The configs are handed out read-only, hence the cast. The flag stays set for the rest of the
  // test, so call this before creating the component that should see it.
  static void UseLowestTier() {
    const_cast<QualityConfigs&>(RemoteConfigHandler::Instance()->GetQualityConfigs())
        .aggressive_optimize_veryLow = true;
  }

  /// White, with that one colour property.
  static MaterialPtr MaterialWith(const char* property, float alpha = 1) {
    return Material::Create({}, {{property, colors::kWhite.WithAlpha(alpha)}});
  }
  template <class T>
  T& New() {
    // The component is added before the caller can set any field.
    return NewObject().Add<T>();
  }
};
