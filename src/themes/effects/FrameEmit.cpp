/*
 * Takes a frame from a pool after every so many game frames and sends it along z towards the
 * camera, while the emitter turns at random. FrameEmit places the frame, hands it the camera and
 * starts it. From then on FrameProp moves it by itself, until it lies behind the camera and is
 * switched off.
 */
#include "themes/effects/FrameEmit.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr float kWobbleDegrees = 45, kWobbleSeconds = 3;
constexpr float kFlightPerFrame = 0.3f;
}  // namespace

void FrameEmit::OnCreate() {
  _framePool = Pool::Find(_frameTemplate.name);
  if (!_framePool) Log::Error("{}: there is no pool {}", Object().name, _frameTemplate.name);
  RandomRotate();
}

void FrameEmit::RandomRotate() {
  // Keeps x and y and draws a new z angle from 45 degrees either way; each finished turn starts
  // the next.
  const Vec3 angles{Vec2(Object().LocalAngles()), Random::Float(-kWobbleDegrees, kWobbleDegrees)};
  Animate(*this).RotateLocalTo(angles, kWobbleSeconds, Ease::Linear).OnComplete([this] { RandomRotate(); });
}

void FrameEmit::OnFrame() {
  // The count is compared before it rises: with a maximum of 40, forty calls return and the 41st
  // emits.
  if (!_framePool || _count++ < _maxCount) return;
  _count = 0;
  SceneObject& frame = _framePool->Take(Object().Position());
  frame.SetRotation(Object().Rotation());
  FrameProp& prop = frame.GetOrAdd<FrameProp>();
  prop.SetCamera(gameCam);
  prop.SetStarted(true, Object().Position());
}

void FrameProp::SetStarted(bool canStart, Vec3 position) {
  _canStart = canStart;
  if (canStart) pos = position;
}

void FrameProp::OnFrame() {
  if (!_canStart) return;
  if (gameCamera && Object().Position().z < gameCamera->Object().Position().z) {
    _canStart = false;
    pos = Vec3(0);
    Object().SetActive(false);
  } else if (gameCamera) {
    // A step for each frame, not each second: at 60 frames a second it makes 18 units a second.
    pos.z -= kFlightPerFrame;
  }
  Object().SetPosition(pos);
}

REGISTER_COMPONENT(FrameEmit);
REGISTER_COMPONENT(FrameProp);
