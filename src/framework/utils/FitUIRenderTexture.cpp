/*
 * Works out a texture size from the screen at the start, then makes the camera draw into a texture
 * that the image shows.
 */
#include "framework/utils/FitUIRenderTexture.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

void FitUIRenderTexture::OnStart() {
  constexpr int kViewHeight = 817, kCanvasHeight = 1920;
  const glm::ivec2 screen = Device::Current().screenSize;
  // A 1080 x 1920 screen gives 1080 x 817. Multiplying first matters, as 817 / 1920 alone is 0 in
  // whole numbers.
  size_ = {screen.x, screen.y * kViewHeight / kCanvasHeight};
  ConnectFreshTexture();
}

void FitUIRenderTexture::ConnectFreshTexture() const {
  // No size is known before OnStart.
  if (!size_) return;
  const auto texture = std::make_shared<RenderTexture>(*size_);
  if (imageToDisplay) imageToDisplay->sprite = Sprite::FromTexture(texture);
  if (renderCamera) renderCamera->targetTexture = texture;
}

REGISTER_COMPONENT(FitUIRenderTexture);
