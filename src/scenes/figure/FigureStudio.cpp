/*
 * Keeps one figure on a set of its own and shows it in the shops as a picture. Each FigurePicture
 * counts as a viewer while it is enabled and asks in every late frame for a picture that fits its
 * rectangle. The first viewer makes the studio build the set, and the set is switched off when the
 * last one leaves. BuildFigureStudio must have run before that, since it makes the studio and the
 * halo's material.
 */
#include "scenes/figure/FigureStudio.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "framework/MessageBus.h"
#include "profile/economy/figure/MCShaderChanger.h"
#include "profile/economy/figure/MCVoice.h"
#include "scenes/figure/Figure.h"
#include "scenes/figure/FigureLook.h"

namespace {

/// Beyond the reach of every other camera.
constexpr Vec3 kPlace{0, -1200, 0};
constexpr Lighting kLighting{.towardsLight = {-0.45f, 0.6f, -0.66f}, .ambient = 0.42f};
/// Drawn at twice the size at which it is shown, the picture has smooth edges.
constexpr float kOversampling = 2;
constexpr float kLeastHeight = 16, kMostHeight = 1400;

class FigurePicture : public Component {
 public:
  // The studio is kept for OnDisable, so that the viewer is taken off the same one it was added
  // to, and the count stays even.
  void OnEnable() override {
    studio_ = FigureStudio::Instance();
    if (studio_) studio_->AddViewer();
  }
  void OnDisable() override {
    if (studio_) studio_->RemoveViewer();
  }
  void OnLateFrame() override {
    if (!studio_) return;
    const Vec2 room = RectOf(*this).ScreenBounds().Size();
    // The largest height at which the whole picture fits: a room of 1300 by 800 gives the lesser
    // of 800 and 1000.
    Object().Get<Image>()->sprite =
        studio_->PictureOfHeight(std::min(room.y, room.x / FigureStudio::kAspect));
  }

 private:
  Ref<FigureStudio> studio_;
};

}  // namespace

void FigureStudio::AddViewer() {
  if (!set_) BuildSet();
  ++viewers_;
  set_->SetActive(true);
  // Done for each viewer that joins, so that a skin tried on in one shop does not show up in the
  // next.
  DressAsEquipped(*figure_);
}

void FigureStudio::RemoveViewer() {
  if (--viewers_ == 0 && set_) set_->SetActive(false);
}

const Sprite& FigureStudio::PictureOfHeight(float pixels) {
  // Rounding comes before doubling, so changes of less than a pixel seldom ask for a new size. A
  // height of 600.4 gives a texture 1200 high.
  const float height = std::clamp(std::round(pixels) * kOversampling, kLeastHeight, kMostHeight);
  // A new texture is made only when the height changes; otherwise the viewers get the one that the
  // camera already draws into.
  if (picture_.Size().y != height) {
    camera_->targetTexture = std::make_shared<RenderTexture>(glm::ivec2(height * kAspect, height));
    picture_ = Sprite::FromTexture(camera_->targetTexture);
  }
  return picture_;
}

void FigureStudio::BuildSet() {
  set_ = Object().AddChild("Set");
  set_->AddChild("Stand").Add<FigureLook>("Stand");
  const auto halo = MCShaderChanger::Instance()->matGlowSword;
  figure_ = Instantiate({"Figure", [halo](SceneObject& root) { BuildFigure(root, halo); }}, *set_);
  AddCamera();
  // Needs the camera, so it comes after AddCamera. The height of 0 is raised to 16, which gives
  // the camera a small texture to draw into from the start.
  PictureOfHeight(0);
}

void FigureStudio::AddCamera() {
  camera_ = set_->AddChild("Camera").Add<Camera>();
  camera_->Object().SetLocalPosition({0, 2.25f, -8});
  camera_->Object().SetLocalAngles({8.9f, 0, 0});
  camera_->orthographic = false;
  camera_->fieldOfView = 20.5f;
  // The figure is 8 units in front of the camera, so these planes leave about 3 units before it
  // and 4 behind.
  camera_->nearClip = 5;
  camera_->farClip = 12;
  camera_->backgroundColor = colors::kClear;
  camera_->layerMask = 1U << FigureLook::kLayer;
  // The lighting belongs to the renderer, which other cameras use too. It is swapped just for this
  // draw and put back right after.
  camera_->onBeforeDraw.Connect(
      *this, [this] { sceneLighting_ = std::exchange(Renderer::Current().lighting, kLighting); });
  camera_->onAfterDraw.Connect(*this, [this] { Renderer::Current().lighting = sceneLighting_; });
}

void BuildFigureStudio(Scene& scene) {
  // Made now, the bus lasts as long as the figure that listens to it.
  Quendral::Utils::MessageBus::Instance();

  SceneObject& root = scene.AddObject("FigureStudio");
  root.SetLocalPosition(kPlace);
  root.Add<FigureStudio>();
  root.Add<MCVoice>();
  auto& shaders = root.Add<MCShaderChanger>();
  shaders.shader1 = Shading{.blend = Blend::Additive, .fog = false};
  shaders.shader2 = Shading{.blend = Blend::Alpha, .fog = false};
  // Takes its look from shader1, which therefore has to be set first.
  shaders.matGlowSword = Material::Create(*shaders.shader1);
}

SceneObject& AddFigurePicture(SceneObject& parent) {
  SceneObject& object = AddRect(parent, "Figure").Object();
  // Touches pass through the picture to whatever lies beneath it.
  object.Add<Image>(Sprite()).blocksTouches = false;
  object.Add<FigurePicture>();
  return object;
}

REGISTER_COMPONENT(FigurePicture);
REGISTER_COMPONENT(FigureStudio);
