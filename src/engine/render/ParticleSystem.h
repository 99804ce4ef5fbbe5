// Emits, moves and draws small sprites. Its chance is its own, so effects never change the course of the
// game.
#pragma once

#include <optional>
#include <random>

#include "engine/motion/Curve.h"
#include "engine/render/Drawable.h"

/// One value, or a random one between two.
template <class T>
struct Between {
  Between(T value) : min(value), max(value) {}
  Between(T min, T max) : min(min), max(max) {}
  bool operator==(const Between&) const = default;

  T min, max;
};

class ParticleSystem final : public Drawable {
 public:
  /// Where particles appear. From a circle (in the xy plane) or a sphere they fly outwards; from a point or a
  /// box along `direction`, give or take `spread`.
  enum class Shape { Point, Box, Circle, Sphere };
  enum class Facing { Camera, ObjectPlane, Velocity };
  struct Burst {
    float time = 0;
    int count = 0;
  };
  struct Particle {
    Vec3 position, velocity;
    float age, lifetime, size, angle, spin;
    Color color;
  };

 private:
  // What every frame's step reads comes first, near the object's start.
  std::vector<Particle> particles_;
  bool emitting_ = false, held_ = false, startPending_ = false;
  /// The drag of the last step, kept for the next, which is mostly as long and as dragged.
  struct {
    float drag = 0, seconds = 0, share = 0;
  } lastLoss_;

 public:
  /// Starts emitting, or goes on after Simulate. Particles that are alive stay.
  void Play(bool withChildren = true);
  /// Ends the emission; particles that are alive live on.
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  void StopAndClear(bool withChildren = true);
  /// Restarts, runs that many seconds at once, and holds still until Play.
  void Simulate(float seconds, bool withChildren = true);
  void Emit(int count);
  /// Emits its bursts' particles at once as if its object stood at `place`, beside those it has: one system
  /// serves many alike sources, such as the segments that a crowded catch bursts together.
  void BurstAt(Vec3 place);
  /// Emitting, or with particles still moving.
  bool IsPlaying() const { return !held_ && (emitting_ || !particles_.empty()); }
  const std::vector<Particle>& Particles() const { return particles_; }

  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  bool DrawsIn(Pass pass) const override { return pass == Pass::Blended && !particles_.empty(); }
  void Draw(Painter& painter, Pass pass) override;

  // Emission. Bursts are timed within the duration.
  bool playOnEnable = true;
  bool looping = true;
  /// A looping system starts as if it had run for a lifetime already.
  bool prewarm = false;
  float duration = 1;
  float rate = 0;
  std::vector<Burst> bursts;
  int maxParticles = 500;

  Shape shape = Shape::Point;
  Vec3 boxSize{1};
  float radius = 0;
  Vec3 direction{0, 1, 0};
  /// In degrees to each side.
  float spread = 0;
  /// Particles stay where they are when the object moves, and their size ignores its scale.
  bool worldSpace = false;

  // Each particle.
  Between<float> lifetime{1}, speed{1}, size{0.2f}, angle{0}, spin{0};
  Between<Color> startColor{colors::kWhite};
  /// An acceleration, in the space that the particles live in.
  Vec3 gravity{0};
  /// The rate at which speed is lost, per second.
  float drag = 0;
  /// Factors over a life that runs from 0 to 1; no keys mean 1.
  Curve sizeOverLife, alphaOverLife;
  std::optional<Color> endColor;

  /// Without one, a soft dot. `size` is its width.
  Sprite sprite;
  Facing facing = Facing::Camera;
  /// Multiplies the height, which with Facing::Velocity lies along the flight.
  float stretch = 1;

 private:
  template <class Action>
  void ForEach(bool withChildren, Action action);
  void Restart();
  void Advance(float seconds);
  void EmitOver(float seconds);
  /// Makes room for that many more, within the limit, and keeps the growth geometric.
  void Reserve(int count);
  /// `shift` moves the particle from where the system's own place puts it.
  void Spawn(float age, const Vec3* shift = nullptr);
  /// The share of the way to the final velocity that drag takes in that time; the same for every particle.
  float Lost(float seconds) const;
  float LostInStep(float seconds);
  void Move(Particle& particle, float seconds, float lost) const;
  float Pick(Between<float> range);
  Vec3 PickDirection(Vec3 axis, float degrees);
  Color ColorOf(const Particle& particle) const;

  std::minstd_rand chance_;
  float cycleTime_ = 0, owed_ = 0;
};
