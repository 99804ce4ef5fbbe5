// Shows a camera's view in an image, through a texture that is sized for the screen.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Camera;
class Image;

class FitUIRenderTexture : public Component {
 public:
  Ref<Image> imageToDisplay;
  Ref<Camera> renderCamera;

  void OnStart() override;
  /// A texture takes no memory until it is drawn, so a fresh one releases the old one's.
  void OnDisable() override { ConnectFreshTexture(); }

 private:
  void ConnectFreshTexture() const;

  std::optional<glm::ivec2> size_;
};
