#include "gameplay/play/Ball.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Trigger.h"
#include "gameplay/play/GamePlayConstant.h"

namespace {

constexpr float kReleaseDelay = 2;
constexpr float kFlashFade = 0.1f;
constexpr int kFlashes = 4;

}  // namespace

Ball* Ball::Of(const Trigger& collider) {
  return collider.Object().tag == kTag ? collider.Object().Get<Ball>() : nullptr;
}

void Ball::SetStarted(bool started) {
  isStarted = started;
  RestFrameSteps(!started);
}

void Ball::OnFrame() {
  // Not yet in the frame step when it was stopped.
  if (!isStarted) return RestFrameSteps(true);
  const float way = GamePlayConstant::Instance()->NOTE_DROP_SPEED * Time::Delta() * speedMultiplier;
  SceneObject& object = Object();
  // Under a parent that stands as the world does, the move is the height's alone, to the bit.
  if (const SceneObject* parent = object.Parent(); parent && parent->StandsAsTheWorld()) {
    const Vec3 local = object.LocalPosition();
    const Vec3 lower(local.x, local.y - way, local.z);
    if (SceneObject::IsPlainPoint(local) && SceneObject::IsPlainPoint(lower))
      return object.SetLocalPosition(lower);
  }
  object.SetPosition(object.Position() - Vec3(0, way, 0));
}

void Ball::OnHit() {
  explodeParticle->BurstAt(Object().Position());
  Destroy();
}

void Ball::Destroy() {
  SetStarted(false);
  SetInPlay(false);
  StartRoutine(ReleaseLater());
}

Routine Ball::ReleaseLater() {
  co_await Seconds(kReleaseDelay);
  Release();
}

void Ball::Release() {
  Object().SetActive(false);
  _Reset();
}

void Ball::_Reset() {
  // A flash or a delayed removal must not reach into the segment's next use.
  StopTweens(*this);
  spriteRenderer->color.a = 1;
  SetStarted(false);
  speedMultiplier = 1;
  SetInPlay(true);
}

void Ball::SetInPlay(bool inPlay) {
  spriteRenderer->SetEnabled(inPlay);
  collider->SetEnabled(inPlay);
}

void Ball::Flashing() {
  SpriteRenderer& sprite = *spriteRenderer;
  Animate(*this).FadeTo(sprite, 0, kFlashFade).FadeTo(sprite, sprite.color.a, kFlashFade).Loop(kFlashes);
}

float Ball::GetHeight() const { return spriteRenderer->WorldBounds().Size().y; }

REGISTER_COMPONENT(Ball);
