/*
 * Two of these components place a camera anew every frame; the third copies a mark when one is
 * chosen.
 */
#include "gameplay/play/CameraPlacers.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/play/Player.h"

// Taken once with deltaPos included, so changing deltaPos later has no effect.
void CamFollow::OnStart() { offset = Object().Position() - player->transformCached().Position() + deltaPos; }

void CamFollow::OnFrame() {
  const Vec3 target = player->transformCached().Position() + offset;
  Object().SetPosition({Object().Position().x, target.y, target.z});
}

void OpponentCamera::OnFrame() {
  const float lead = mainCharacterBody->Position().y - opponentCharacterBody->Position().y;
  Vec3 place = Object().Position();
  // With the bodies at 5 and 3 and the main camera at 10, the goal is 8; a 0.02 s frame covers 2%
  // of the gap.
  place.y = Lerp(place.y, mainCamera->Object().Position().y - lead, Clamp01(Time::Delta()));
  Object().SetPosition(place);
}

void AbTestCamPosition::TakePlaceOf(const SceneObject& mark) {
  Object().SetLocalPosition(mark.LocalPosition());
  Object().SetLocalRotation(mark.LocalRotation());
}

REGISTER_COMPONENT(CamFollow);
REGISTER_COMPONENT(OpponentCamera);
REGISTER_COMPONENT(AbTestCamPosition);
