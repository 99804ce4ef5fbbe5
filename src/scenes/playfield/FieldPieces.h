// Builders of what moves on the play field.
#pragma once

class Character;
class ParticleSystem;
class SceneObject;

namespace field {

Character& BuildCharacter(SceneObject& root);
/// The one system that bursts every caught segment into crumbs, on the object itself.
ParticleSystem& BuildSegmentCrumbs(SceneObject& root);
void BuildSegment(SceneObject& root, ParticleSystem& crumbs);
/// A one-shot ring of particles that fly outwards and shrink away, on a new child.
ParticleSystem& AddBurst(SceneObject& parent, const char* name, int count);
/// The same on the object itself.
ParticleSystem& PlaceBurst(SceneObject& object, int count);

}  // namespace field
