// Gives its object the meshes of a model when it is first shown, so that unseen skins and blades cost
// nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class Material;
struct FigureModel;

class FigureLook : public Component {
 public:
  /// Of everything that belongs to the figure.
  static constexpr int kLayer = 12;

  /// With `halo`, the model is a blade: it glows and has a trail.
  explicit FigureLook(std::string modelName, std::shared_ptr<Material> halo = nullptr)
      : modelName_(std::move(modelName)), halo_(std::move(halo)) {}

  void OnCreate() override;

 private:
  void AddMeshes(const FigureModel& model);
  void AddBladeEffects(const FigureModel& model);

  std::string modelName_;
  std::shared_ptr<Material> halo_;
};
