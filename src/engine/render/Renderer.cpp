/*
 * Draws whole frames, to the window or to an offscreen texture. DrawFrame makes sure of a context,
 * picks the screen target, then runs the cameras by depth and the overlays on top. For each
 * camera, DrawCamera collects the visible drawables in a queue, sorts it and plays it through the
 * painter. The queue, painter and pipeline live in Graphics and are reused from frame to frame.
 */
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Pipeline.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace {

// Overlays may turn things about any axis without losing them to the near and far planes.
constexpr float kOverlayDepth = 100000;

struct QueuedDraw {
  Drawable::Pass pass;
  int sortingOrder;
  float place;  // opaque things go near to far, to spare hidden pixels; blended ones far to near
  std::uint64_t serial;
  Drawable* drawable;
  /// One of its pieces, or none for the drawable itself.
  std::optional<std::size_t> piece;

  // Blended things at distances 30 and 10 have places -30 and -10, so the farther goes first. The
  // serial settles ties, which keeps equal things from swapping between frames, as std::sort
  // promises no order for them.
  bool operator<(const QueuedDraw& o) const {
    return std::tie(pass, sortingOrder, place, serial) < std::tie(o.pass, o.sortingOrder, o.place, o.serial);
  }
};

/// Every corner of the box lies beyond one side of what the camera sees.
bool IsOutOfView(const Bounds& box, const Mat4& worldToClip) {
  // Counts corners per side, because a box with corners beyond different sides may still cross the
  // view. Comparing with w avoids a division that would go wrong behind the camera. The near and
  // far planes aren't tested.
  std::array<int, 4> beyond{};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z};
    const Vec4 clip = worldToClip * Vec4(point, 1);
    beyond[0] += clip.x < -clip.w;
    beyond[1] += clip.x > clip.w;
    beyond[2] += clip.y < -clip.w;
    beyond[3] += clip.y > clip.w;
  }
  return std::ranges::any_of(beyond, [](int count) { return count == 8; });
}

}  // namespace

// The order matters: members are destroyed from the last to the first, so the context outlasts the
// texture and the pipeline's objects, and the pipeline outlasts the painter that refers to it.
struct Renderer::Graphics {
  std::unique_ptr<GraphicsContext> offscreenContext;
  std::unique_ptr<RenderTexture> offscreenTexture;
  Pipeline pipeline;
  Painter painter{pipeline};
  RenderTarget screen;
  std::vector<QueuedDraw> queue;
};

Renderer::Renderer() : graphics_(std::make_unique<Graphics>()) {}

// Defined here because unique_ptr needs the complete Graphics to delete it.
Renderer::~Renderer() = default;

Result<> Renderer::Draw() {
  auto drawn = DrawFrame(std::nullopt);
  if (drawn) graphics_->pipeline.Finish();
  return drawn;
}

Result<> Renderer::DrawToWindow(glm::ivec2 corner) { return DrawFrame(corner); }

Result<Picture> Renderer::Screenshot() {
  if (const auto drawn = Draw(); !drawn) return Failure{drawn.Error()};
  // Works because DrawFrame ends with the offscreen texture as the target.
  return graphics_->pipeline.ReadPixels();
}

Result<> Renderer::SaveScreenshot(const std::filesystem::path& pngFile) {
  const auto picture = Screenshot();
  return picture ? picture->SavePng(pngFile) : Failure{picture.Error()};
}

Result<> Renderer::DrawFrame(std::optional<glm::ivec2> windowCorner) {
  Graphics& g = *graphics_;
  if (GraphicsContext::CurrentId() == 0) {
    auto context = GraphicsContext::OpenOffscreen();
    if (!context) return Failure{context.Error()};
    g.offscreenContext = std::move(*context);
  }
  if (windowCorner) {
    g.screen = {nullptr, *windowCorner};
  } else {
    const glm::ivec2 size = Device::Current().screenSize;
    if (!g.offscreenTexture || g.offscreenTexture->Size() != size) {
      g.offscreenTexture = std::make_unique<RenderTexture>(size);
    }
    g.screen = {g.offscreenTexture.get()};
  }

  // Raised before the list is copied, so cameras that a handler adds or removes count for this
  // frame.
  onBeforeDraw.Raise();
  // A copy of references, because handlers run while it is walked and may remove cameras; those
  // that are gone test false below. The stable sort keeps cameras of equal depth in their listed
  // order.
  std::vector<Ref<Camera>> cameras(cameras_.begin(), cameras_.end());
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  // Textures first, so that the screen shows this frame's.
  for (const auto& camera : cameras) {
    if (camera && camera->targetTexture) DrawCamera(*camera);
  }
  g.pipeline.SetTarget(g.screen, false);
  // Parts of the screen that no camera covers stay black.
  g.pipeline.Clear(colors::kBlack);
  for (const auto& camera : cameras) {
    if (camera && !camera->targetTexture && !camerasHidden) DrawCamera(*camera);
  }
  DrawOverlays();
  return {};
}

void Renderer::DrawCamera(Camera& camera) {
  Graphics& g = *graphics_;
  if (camera.PixelRect().IsEmpty()) return;
  // Raised before the view is read, so a handler's changes to the camera still count.
  camera.onBeforeDraw.Raise();
  View view = camera.CurrentView();
  view.fog = fog;
  view.lighting = lighting;

  g.queue.clear();
  const Mat4 worldToClip = view.projection * view.worldToView;
  const auto queue = [&](Drawable& drawable, int sortingOrder, const Bounds& bounds, std::uint64_t serial,
                         std::optional<std::size_t> piece) {
    const float distance = (view.worldToView * Vec4(bounds.Center(), 1)).z;
    // NaN compares false with everything, which would break the ordering that the sort relies on.
    if (std::isnan(distance)) return;
    for (const auto pass : {Drawable::Pass::Opaque, Drawable::Pass::Blended}) {
      if (!drawable.DrawsIn(pass)) continue;
      const bool opaque = pass == Drawable::Pass::Opaque;
      g.queue.push_back({pass, sortingOrder, opaque ? distance : -distance, serial, &drawable, piece});
      // One opaque draw is enough to turn on depth testing; a view with only blended things does
      // without a depth buffer.
      view.depthTested |= opaque;
    }
  };
  for (Drawable* drawable : drawables_) {
    // The mask has one bit per layer, and `& 31` keeps the shift in range: layer 33 uses bit 1.
    if (!(camera.layerMask >> (drawable->layer & 31) & 1)) continue;
    const Mat4& world = drawable->Object().WorldMatrix();
    // Far more may be in play than in sight, such as the notes that are still to come.
    if (const auto painted = drawable->PaintedBounds();
        !painted || !IsOutOfView(painted->Transformed(world), worldToClip))
      queue(*drawable, drawable->sortingOrder, drawable->WorldBounds(), drawable->serial_, std::nullopt);
    const auto pieces = drawable->Pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (IsOutOfView(pieces[i].painted.Transformed(world), worldToClip)) continue;
      // All pieces get the same bounds and thus the same distance, so their sorting order and then
      // their index decide.
      queue(*drawable, pieces[i].sortingOrder, Bounds{}.Transformed(world), drawable->serial_ + 1 + i, i);
    }
  }
  std::sort(g.queue.begin(), g.queue.end());

  // Set only now, because the queue decides whether depth is needed. This also lifts the clip, so
  // the depth of the whole target is cleared, and what earlier cameras drew can't hide this one's
  // things.
  g.pipeline.SetTarget(camera.targetTexture ? RenderTarget{camera.targetTexture.get()} : g.screen,
                       view.depthTested);
  if (view.depthTested) g.pipeline.ClearDepth();
  if (camera.clears) {
    // Clearing ignores the viewport and obeys only the clip.
    g.pipeline.SetClip(view.viewport);
    g.pipeline.Clear(camera.targetTexture ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1));
  }
  g.painter.Begin(view);
  for (const QueuedDraw& draw : g.queue) {
    g.painter.SetMaterial(draw.drawable->SharedMaterial().get());
    Contain([&] {
      draw.piece ? draw.drawable->DrawPiece(g.painter, draw.pass, *draw.piece)
                 : draw.drawable->Draw(g.painter, draw.pass);
    });
  }
  // Draws what is still batched, so that the handlers of onAfterDraw find the camera's picture
  // complete.
  g.painter.Flush();
  camera.onAfterDraw.Raise();
}

void Renderer::DrawOverlays() {
  Graphics& g = *graphics_;
  const Vec2 size = Device::Current().ScreenSize();
  // One unit is one pixel, counted from the bottom left.
  const View view{.viewport = {Vec2(0), size},
                  .projection = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kOverlayDepth, kOverlayDepth)};
  g.pipeline.SetTarget(g.screen, false);
  // Each is flushed before the next begins, so the developer overlay lies on top.
  for (const auto* overlay : {&onOverlay, &onDeveloperOverlay}) {
    g.painter.Begin(view);
    overlay->Raise(g.painter);
    g.painter.Flush();
  }
}
