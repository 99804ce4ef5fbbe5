/*
 * Draws one scene with a mask, a faded group and two partly filled images on black, then samples
 * the red channel on both sides of each expected edge. Places are in canvas units from the middle
 * of the screen.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetGroup.h"
#include "support/WidgetTest.h"

using WidgetDrawingTest = WidgetTest;

TEST_F(WidgetDrawingTest, MasksFillsAndGroupsShapeWhatIsDrawn) {
  root.Add<Image>(colors::kBlack);
  const auto slot = [&](float y) -> SceneObject& {
    return AddRect(root, "Slot").Place(anchor::kCenter, {0, y}, {200, 200}).Object();
  };
  SceneObject& masked = slot(600).Add<ClipMask>().Object();
  AddRect(masked, "Wide").SetWidth(1000).Object().Add<Image>(colors::kRed);
  slot(300).Add<Image>(colors::kRed).Object().Add<WidgetGroup>().alpha = 0.5f;
  for (const auto& [y, fill] : {std::pair(0.0f, Image::Fill::Radial), {-300.0f, Image::Fill::Horizontal}}) {
    auto& image = slot(y).Add<Image>(colors::kRed);
    image.fill = fill;
    image.fillAmount = 0.25f;
  }

  const auto shot = Renderer::Current().Screenshot();
  // Must stop the test here, as the samples below dereference the picture.
  ASSERT_TRUE(shot) << shot.Error();
  // The opaque black image covers the whole canvas, so the cameras behind it need not be drawn.
  EXPECT_TRUE(Renderer::Current().camerasHidden);
  // A slot reaches 100 units each way, so the mask cuts between 90 and 110. Half alpha on black
  // gives 128. A quarter of the radial fill is the upper right, and a quarter of the horizontal
  // one ends at -50.
  const std::pair<Vec2, int> reds[] = {{{90, 600}, 255},   {{110, 600}, 0}, {{0, 300}, 128},
                                       {{40, 40}, 255},    {{40, -40}, 0},  {{-40, 40}, 0},
                                       {{-60, -300}, 255}, {{-40, -300}, 0}};
  for (const auto& [place, red] : reds) {
    const glm::ivec2 pixel = kMiddle + place / 2.0f;
    EXPECT_NEAR(shot->At(pixel.x, pixel.y).r * 255, red, 2) << place.x << ", " << place.y;
  }
}
