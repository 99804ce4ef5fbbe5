/*
 * Swaps the mesh for the burst effect, waits two seconds and then switches the object off. The
 * reset on the way out shows the mesh and hides the effect again, ready for the next use.
 */
#include "gameplay/play/Obstacle.h"

#include "catalogue/tools/ContentToolManager.h"
#include "engine/render/ParticleSystem.h"

void Obstacle::Destroy() {
  isHitMC = true;
  if (!ContentToolManager::IsToolEnabled()) StartRoutine(Burst());
}

Routine Obstacle::Burst() {
  constexpr float kBurstSeconds = 2;
  mesh->SetActive(false);
  parDestroy->Object().SetActive(true);
  co_await Seconds(kBurstSeconds);
  DestroyWhenDie();
}

void Obstacle::DestroyWhenDie() {
  Object().SetActive(false);
  _Reset();
}

void Obstacle::_Reset() {
  isHitMC = isFirstUpdateFrame = true;
  isMiss = isHitGround = isCorrected = false;
  timePassedAfterSpawn = 0;
  mesh->SetActive(true);
  parDestroy->Object().SetActive(false);
}

REGISTER_COMPONENT(Obstacle);
