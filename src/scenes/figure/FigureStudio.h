// Where the figure stands before a camera of its own, which draws it into a texture for the shops.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/View.h"
#include "framework/Singletons.h"

class Camera;

/// The figure is built when it is first looked at, and neither moves nor is drawn while nobody looks.
class FigureStudio : public Quendral::Utils::SingletonMonoNoAutoGen<FigureStudio> {
 public:
  /// The picture's width over its height.
  static constexpr float kAspect = 1.3f;

  void AddViewer();
  void RemoveViewer();
  /// For a viewer that shows it that many screen pixels high.
  const Sprite& PictureOfHeight(float pixels);

 private:
  void BuildSet();
  void AddCamera();

  Ref<SceneObject> set_, figure_;
  Ref<Camera> camera_;
  Sprite picture_;
  Lighting sceneLighting_;
  int viewers_ = 0;
};

void BuildFigureStudio(Scene& scene);
/// Makes an image that shows the figure for as long as it is active.
SceneObject& AddFigurePicture(SceneObject& parent);
