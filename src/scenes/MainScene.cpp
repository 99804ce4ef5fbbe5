/*
 * Builds the first scene by calling the rig builders one after the other and then makes the
 * results outlast it.
 */
#include "scenes/MainScene.h"

#include "engine/scene/Scene.h"
#include "scenes/DiscoveryRig.h"
#include "scenes/ServicesRig.h"
#include "scenes/SocialRig.h"
#include "scenes/SoundRig.h"
#include "scenes/SystemRig.h"
#include "scenes/TableRig.h"
#include "scenes/ads/AdPlaceholders.h"
#include "scenes/developer/DeveloperRig.h"
#include "scenes/figure/FigureStudio.h"
#include "scenes/playfield/PlayField.h"
#include "scenes/screens/Screens.h"
#include "scenes/stages/Stages.h"

void BuildMainScene(Scene& scene) {
  BuildSystem(scene);
  BuildSoundManager(scene);
  BuildLatencyProbe(scene);
  BuildTables(scene);
  BuildServices(scene);
  BuildDiscoveryServices(scene);
  BuildSocial(scene);
  BuildScreens(scene);
  BuildAdPlaceholders(scene);
  BuildPlayField(scene);
  BuildStages(scene);
  BuildFigureStudio(scene);
  BuildDeveloperTools();

  // Runs last because it reaches only the roots that exist by now; an object added to the scene
  // later has to be kept by its own builder.
  for (const auto& root : scene.Roots()) root->KeepAcrossScenes();
}
