// The kit of props that the stages share, roughly in the order in which they are added: from far to near.
#pragma once

#include "scenes/stages/StageSet.h"

class Parade;

namespace stage {

inline constexpr std::array<float, 2> kSides{-1, 1};

// Motion.
void Sway(SceneObject& object, float fromDegrees, float toDegrees, float seconds);
/// To and fro by that much.
void Wander(SceneObject& object, Vec2 way, float seconds);
void Spin(SceneObject& object, float degreesPerFrame);

/// A board on either side, for the players of the ad-board test.
void AdBoards(StageSet& set);

// The sky.
/// The horizon's haze, and stars.
void NightSky(StageSet& set, int stars = 70);
/// A moon or the like in a halo.
SceneObject& Orb(StageSet& set, std::string_view art, Vec2 center, float height, Duo color);
void Cloud(StageSet& set, Vec2 position, float height, Duo color);
/// Bursts at each turn of the colours.
void Fireworks(StageSet& set);
/// The four beams and the glow of the horizon; nothing on a stage without a show.
void SkyLights(StageSet& set, float strength = 1);
/// Stands on the horizon.
SpriteRenderer& Silhouette(StageSet& set, std::string_view art, float height, Duo color, float x = 0);

// The floor.
void Floor(StageSet& set);
/// Rails and passing bars, and with a show the strips and lamps that follow the beat.
void Walkway(StageSet& set, float barStrength = 0.3f);
void FloorGrid(StageSet& set);
/// A band of mist along the horizon, for a colour controller to colour.
MeshRenderer& FogPlane(StageSet& set, float y, float height, float alpha);

// What passes by.
/// `count` objects that `build` furnishes, coming towards the viewer for ever.
Parade& Procession(StageSet& set, int count, const std::function<void(SceneObject& item, int index)>& build);
/// A picture on both sides of the walkway, mirrored on the right.
struct Row {
  std::string_view art;
  float x, height;
  Duo color;
  int pairs = 6;
};
void Avenue(StageSet& set, std::initializer_list<Row> rows);
/// Rings of light around the line of sight.
Parade& Tunnel(StageSet& set, const Sketch& ring, int count, Duo color, float twistDegrees = 0);

// The air.
/// Specks that drift towards the viewer.
ParticleSystem& Dust(StageSet& set, int count);
/// Streaks that fly past on one side.
ParticleSystem& Streaks(StageSet& set, Vec2 center, Vec2 size, int count);
/// Snow, petals or, with a negative speed, things that rise.
ParticleSystem& Fall(StageSet& set, int count, float speed, float size, std::string_view art = {});

// Hand a system's colour to the scheme.
void Tint(StageSet& set, ParticleSystem& system, Duo color);
void TintBetween(StageSet& set, ParticleSystem& system, Duo one, Duo other);
/// Through its material, so that the particles in the air stay.
void TintLiving(StageSet& set, ParticleSystem& system, Duo color);

}  // namespace stage
