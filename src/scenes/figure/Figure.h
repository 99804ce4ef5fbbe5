// The figure that wears the shop's skins and holds its blades.
#pragma once

#include <memory>

class Material;
class SceneObject;

/// A template's builder. It adds a skin or a pair of blades for each row of the shop table that has a model.
void BuildFigure(SceneObject& root, const std::shared_ptr<Material>& halo);
/// Takes off whatever was only being tried on.
void DressAsEquipped(SceneObject& figure);
