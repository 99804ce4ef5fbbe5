/*
 * Emits particles, moves them by closed formulas and draws each as a textured quad. OnLateFrame
 * drives this: while the system plays it calls Advance, which ages and removes the existing
 * particles before EmitOver spawns new ones at the age they would have by the step's end. Once
 * nothing plays, late steps rest until a method that needs them turns them on again. The flags
 * emitting_, held_ and startPending_ tell running, paused by Simulate and waiting to start apart,
 * and Play and Stop settle them.
 */
#include "engine/render/ParticleSystem.h"

#include <bit>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/core/UnitDraw.h"
#include "engine/render/Painter.h"
#include "engine/render/SoftDot.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kShortestDuration = 0.01f;

struct Seeds {
  std::mt19937 generator;
};

// A curve without keys leaves the value unchanged.
float Factor(const Curve& curve, float share) { return curve.keys.empty() ? 1 : curve.At(share); }

/// Depth first from `object`, as a search of the children finds them, without gathering them first.
template <class Action>
void VisitSystems(SceneObject& object, Action& action) {
  // The class is final, so its type alone tells: a segment's catch plays through all its components, and a
  // cast of each costs far more.
  static_assert(std::is_final_v<ParticleSystem>);
  for (const auto& component : object.Components()) {
    Component& each = *component;
    if (typeid(each) == typeid(ParticleSystem)) action(static_cast<ParticleSystem&>(each));
  }
  for (const auto& child : object.Children()) {
    // An inactive child hides its whole branch. The object the visit starts from is not tested.
    if (child->IsActiveSelf()) VisitSystems(*child, action);
  }
}

}  // namespace

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
  if (!withChildren) return action(*this);
  // This system is among its object's components, so the visit reaches it as well.
  VisitSystems(Object(), action);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    // A held system goes on from where Simulate left it, and one already emitting is left alone.
    // Any other restarts, keeping the particles it still has.
    if (!std::exchange(system.held_, false) && !system.emitting_) system.Restart();
    system.RestLateSteps(false);
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    // Particles that were held still move on.
    system.emitting_ = system.held_ = system.startPending_ = false;
    system.RestLateSteps(false);
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::StopAndClear(bool withChildren) {
  Stop(withChildren);
  Clear(withChildren);
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
  ForEach(withChildren, [seconds](ParticleSystem& system) {
    system.particles_.clear();
    system.Restart();
    system.Advance(seconds);
    // Set last, so that a later Play continues from this state instead of restarting.
    system.held_ = true;
  });
}

void ParticleSystem::Emit(int count) {
  RestLateSteps(false);
  for (int i = 0; i < count; ++i) Spawn(0);
}

void ParticleSystem::BurstAt(Vec3 place) {
  RestLateSteps(false);
  // Spawn adds the shift after placing the particle, so it must be in the particle's space: a
  // world offset from the object, or the place in local coordinates.
  const Vec3 shift = worldSpace ? place - Object().Position() : Object().ToLocal(place);
  // All bursts go off at once here, whatever their times.
  for (const Burst& burst : bursts) {
    Reserve(burst.count);
    for (int i = 0; i < burst.count; ++i) Spawn(0, &shift);
  }
}

void ParticleSystem::Restart() {
  emitting_ = true;
  startPending_ = false;
  cycleTime_ = owed_ = 0;
  // Advancing by the longest lifetime fills a looping system as if it had been running already. It
  // must follow the lines above, since EmitOver needs emitting_ and starts from cycleTime_.
  if (prewarm && looping) Advance(lifetime.max);
}

void ParticleSystem::OnAttach() {
  Drawable::OnAttach();
  chance_.seed(PerRun<Seeds>().generator());
}

// The start waits for the frame's end, because the settings may be made after the component is added.
void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  startPending_ = true;
  RestLateSteps(false);
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  StopAndClear(false);
}

void ParticleSystem::OnLateFrame() {
  // The exchange comes first so that the flag is cleared even without playOnEnable.
  if (std::exchange(startPending_, false) && playOnEnable) Play(false);
  if (IsPlaying()) Advance(Time::Delta());
  // Idle until something plays, emits or enables it again.
  if (!IsPlaying()) RestLateSteps(true);
}

// Motion is exact for a step of any length, so a pre-simulation is one long step.
void ParticleSystem::Advance(float seconds) {
  const float lost = LostInStep(seconds);
  // Existing particles move before new ones are added, because Spawn has already moved those by
  // their own age.
  for (Particle& particle : particles_) Move(particle, seconds, lost);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // What a looping system would emit before that is dead by now.
  EmitOver(looping ? std::min(seconds, lifetime.max + duration) : seconds);
}

void ParticleSystem::EmitOver(float seconds) {
  // A looping cycle of zero length would use up no time, and the loop below would never end.
  const float cycle = std::max(duration, kShortestDuration);
  // Each pass covers the time up to the end of the cycle or of the step. `seconds` is what
  // remains, and so also the age of something emitted now.
  while (emitting_ && seconds > 0) {
    const bool endsCycle = seconds >= cycle - cycleTime_;
    const float step = endsCycle ? std::max(cycle - cycleTime_, 0.0f) : seconds;
    // Uses the cycle itself rather than a sum, whose rounding could miss a burst just before the
    // end.
    const float end = endsCycle ? cycle : cycleTime_ + step;
    for (const Burst& burst : bursts) {
      // The start counts and the end does not, so a burst on the border of two steps fires once.
      if (burst.time < cycleTime_ || burst.time >= end) continue;
      Reserve(burst.count);
      // If 0.5 seconds remain at cycle time 1, a burst at 1.2 is 0.3 seconds old.
      for (int i = 0; i < burst.count; ++i) Spawn(seconds - (burst.time - cycleTime_));
    }
    seconds -= step;
    // `seconds` is now the time after this pass. A rate of 10 over 0.25 seconds owes 2.5: two
    // particles appear, 0.15 and 0.05 seconds older than that, and 0.5 is carried over.
    for (owed_ += rate * step; rate > 0 && owed_ >= 1; --owed_) Spawn(seconds + (owed_ - 1) / rate);
    cycleTime_ = endsCycle ? 0 : end;
    emitting_ = looping || !endsCycle;
  }
}

// Reserving the exact number would reallocate for every small burst, so capacity at least doubles,
// up to maxParticles. With 90 particles, room for 100 and a high limit, a burst of 20 reserves
// 200.
void ParticleSystem::Reserve(int count) {
  const std::ptrdiff_t wanted = std::min<std::ptrdiff_t>(std::ssize(particles_) + count, maxParticles);
  const auto capacity = std::ptrdiff_t(particles_.capacity());
  if (wanted > capacity)
    particles_.reserve(std::size_t(std::max(wanted, std::min<std::ptrdiff_t>(2 * capacity, maxParticles))));
}

float ParticleSystem::Pick(Between<float> range) {
  return range.min + (range.max - range.min) * UnitDraw(chance_);
}

Vec3 ParticleSystem::PickDirection(Vec3 axis, float degrees) {
  // Equal slices of a sphere's axis hold equal areas, so an even cosine spreads directions evenly;
  // 180 degrees covers the whole sphere.
  const float along = Pick({std::cos(glm::radians(degrees)), 1});
  const float turn = Pick({0, glm::two_pi<float>()});
  const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - along * along, 0.0f));
  // A zero axis cannot be normalised, so it yields no heading and the particle starts at rest.
  return axis == Vec3(0) ? axis : Quat(Vec3(0, 0, 1), glm::normalize(axis)) * Vec3(across, along);
}

void ParticleSystem::Spawn(float age, const Vec3* shift) {
  const float life = Pick(lifetime);
  // A particle that would be dead already is skipped. When the system is full, new ones are
  // dropped and the old ones stay.
  if (age >= life || std::ssize(particles_) >= maxParticles) return;

  Vec3 heading;
  if (shape == Shape::Circle) {
    const float turn = Pick({0, glm::two_pi<float>()});
    heading = {std::cos(turn), std::sin(turn), 0};
  } else {
    heading = shape == Shape::Sphere ? PickDirection({0, 0, 1}, 180) : PickDirection(direction, spread);
  }
  Vec3 position = shape == Shape::Point ? Vec3(0) : heading * radius;
  if (shape == Shape::Box)
    position = boxSize * Vec3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
  if (worldSpace) {
    position = Object().ToWorld(position);
    // Only rotated, so the object's scale does not change the speed.
    heading = Object().Rotation() * heading;
  }
  if (shift) position += *shift;
  const Color tint = Lerp(startColor.min, startColor.max, Pick({0, 1}));
  particles_.push_back({position, heading * Pick(speed), 0, life, Pick(size), Pick(angle), Pick(spin), tint});
  // Carries the particle from its birth to the end of the step. Ages differ, so the loss is worked
  // out here without replacing the one LostInStep remembers.
  Move(particles_.back(), age, Lost(age));
}

// The share of the excess velocity that drag takes, 1 - e^(-drag * seconds); expm1 stays precise
// for tiny steps. Drag 2 over half a second gives about 0.63.
float ParticleSystem::Lost(float seconds) const { return drag > 0 ? -std::expm1(-drag * seconds) : 0; }

// By the bits, so that a zero of the other sign is worked out afresh.
float ParticleSystem::LostInStep(float seconds) {
  const auto same = [](float one, float other) {
    return std::bit_cast<std::uint32_t>(one) == std::bit_cast<std::uint32_t>(other);
  };
  if (!same(lastLoss_.drag, drag) || !same(lastLoss_.seconds, seconds))
    lastLoss_ = {drag, seconds, Lost(seconds)};
  return lastLoss_.share;
}

void ParticleSystem::Move(Particle& particle, float seconds, float lost) const {
  particle.age += seconds;
  particle.angle += particle.spin * seconds;
  if (drag > 0) {
    // Drag pulls the velocity towards gravity / drag: -10 with drag 2 settles at -5. The position
    // needs the velocity from before the step, so it is updated first.
    const Vec3 finalVelocity = gravity / drag;
    particle.position += finalVelocity * seconds + (particle.velocity - finalVelocity) * (lost / drag);
    particle.velocity = Lerp(particle.velocity, finalVelocity, lost);
  } else {
    // The mean velocity of the step gives the exact path: from rest, gravity -10 for one second
    // moves it by -5.
    particle.position += (particle.velocity + gravity * (seconds / 2)) * seconds;
    particle.velocity += gravity * seconds;
  }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  const float share = particle.age / particle.lifetime;
  const Color now = Lerp(particle.color, endColor.value_or(particle.color), share) * color;
  return now.WithAlpha(now.a * Factor(alphaOverLife, share));
}

void ParticleSystem::Draw(Painter& painter, Pass) {
  const Sprite shown = sprite ? sprite : SoftDot();
  const Mat4 toWorld = worldSpace ? Mat4(1) : Object().WorldMatrix();
  const float scale = glm::length(Vec3(toWorld[0]));
  const View& view = painter.CurrentView();
  const bool inPlane = facing == Facing::ObjectPlane;
  const Vec3 right = inPlane ? Object().Rotation() * Vec3(1, 0, 0) : view.Right();
  const Vec3 up = inPlane ? Object().Rotation() * Vec3(0, 1, 0) : view.Up();
  const Vec2 extent{1, stretch * shown.Size().y / shown.Size().x};
  // One unit wide, with the pivot at the origin, so particles turn about their pivot.
  const Rect area = Rect::FromSize(-extent * shown.pivot, extent);

  // One texture for all keeps them in one batch.
  const float largest =
      size.max * scale * painter.PixelsPerUnit(Mat4(1), toWorld * Vec4(particles_[0].position, 1));
  // Sized for the largest particle at the first one's distance, so at least one particle must
  // exist.
  const auto texture = shown.TextureAt(largest / shown.Size().x);

  for (const Particle& particle : particles_) {
    const Vec3 position = toWorld * Vec4(particle.position, 1);
    const float turn = glm::radians(particle.angle);
    Vec3 x = right * std::cos(turn) + up * std::sin(turn);
    Vec3 y = up * std::cos(turn) - right * std::sin(turn);
    if (facing == Facing::Velocity) {
      // The zero leaves out the object's position, which must not affect a direction.
      const Vec3 flight = toWorld * Vec4(particle.velocity, 0);
      const Vec3 across = glm::cross(flight, view.Towards(position));
      // A particle at rest, or flying straight along the line of sight, has no direction on screen
      // and keeps the axes turned by its angle.
      if (glm::length(across) > 0) {
        x = glm::normalize(across);
        y = glm::normalize(flight);
      }
    }
    // Both axes take the width, because `area` already holds the proportions.
    const float width = particle.size * scale * Factor(sizeOverLife, particle.age / particle.lifetime);
    const Mat4 placement{Vec4(x * width, 0), Vec4(y * width, 0), Vec4(0), Vec4(position, 1)};
    painter.DrawQuad(texture, area, {{0, 0}, {1, 1}}, placement, ColorOf(particle));
  }
}

REGISTER_COMPONENT(ParticleSystem);
