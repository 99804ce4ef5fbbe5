/*
 * Puts the connecting components on a single object of the given scene.
 */
#include "app/wiring/Wiring.h"

#include "app/wiring/AfterRunOffers.h"
#include "app/wiring/AutoPause.h"
#include "app/wiring/DailyRewardWatch.h"
#include "app/wiring/MenuFrame.h"
#include "app/wiring/PlayerSwitches.h"
#include "app/wiring/RunRecorder.h"
#include "app/wiring/SharedSongUnlocks.h"
#include "app/wiring/StageDirector.h"
#include "engine/scene/Scene.h"

void BuildWiring(Scene& scene) {
  SceneObject& wiring = scene.AddObject("Wiring");
  // Loading another scene would otherwise take the object away, and with it the components' state,
  // such as the flag that a run has ended.
  wiring.KeepAcrossScenes();
  wiring.Add<RunRecorder>();
  wiring.Add<PlayerSwitches>();
  wiring.Add<MenuFrame>();
  wiring.Add<AfterRunOffers>();
  wiring.Add<DailyRewardWatch>();
  wiring.Add<SharedSongUnlocks>();
  wiring.Add<StageDirector>();
  wiring.Add<AutoPause>();
}
