// Stage components that each do one small thing.
#pragma once

#include "themes/stage/StageParts.h"

class Drawable;
class SpriteRenderer;

/// Leaves one of its objects active, picked when it is created.
class RandomTurnOn : public Component {
 public:
  Refs<SceneObject> array;

  void OnCreate() override;
};

/// Keeps a side light at the screen's edge, whatever the screen's shape.
class LightBottomPositionByResolutionRatio : public Component {
 public:
  void Refesh();
  void OnCreate() override { Refesh(); }
};

class ScrollingMaterial : public Component {
 public:
  MaterialPtr material;
  float scrollSpeedX = 0, secondaryScrollSpeedX = 0;

  void SetSpeed(float multiplier);
};

/// For builders: lists the drawables below and their distinct materials.
class SelectAllMaterials : public Component {
 public:
  std::vector<MaterialPtr> matsList;
  Refs<SpriteRenderer> SpriteRendererList;
  Refs<ParticleSystem> ParticleSystemList;
  Refs<Drawable> RendererList;

  void CollectMaterials();
};

class RoadLightControl : public Component {};
