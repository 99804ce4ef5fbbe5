// A recipe for a scene object: its name and the function that builds it.
#pragma once

#include <functional>
#include <string>

class SceneObject;

struct Template {
  std::string name;
  std::function<void(SceneObject&)> build;

  explicit operator bool() const { return bool(build); }
};

/// Builds the whole object under `parent` (or at the root), and only then creates and enables its components.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr);
inline SceneObject& Instantiate(const Template& recipe, SceneObject& parent) {
  return Instantiate(recipe, &parent);
}
