// What drawing one frame of 720 x 1280 costs.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/BenchEngine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextBlock.h"

namespace {

void SpritesAndLabels(benchmark::State& state) {
  BenchEngine bench;
  const Vec2 screen = Device::Current().ScreenSize();
  auto& camera = Scene::Current().AddObject("Camera").Add<Camera>();
  // Half the height, with the camera at the middle of the screen, makes one unit one pixel: 640
  // for a screen of 1280, with the origin in a corner.
  camera.orthographicSize = screen.y / 2;
  camera.Object().SetPosition({screen / 2.0f, -10});

  Sprite coin = Sprite::Load("art/icons/coin");
  // Makes the coin 64 units wide whatever its picture: 256 pixels give 4 to the unit. The margin
  // of 32 below is half of that, so no coin crosses the edge.
  coin.pixelsPerUnit = coin.Size().x / 64;
  for (int i = 0; i < 500; ++i) {
    SceneObject& object = Scene::Current().AddObject("Coin");
    object.SetPosition({Random::Float(32, screen.x - 32), Random::Float(32, screen.y - 32), 0});
    object.Add<SpriteRenderer>(coin);
  }
  std::vector<TextBlock> labels;
  for (int i = 0; i < 30; ++i)
    labels.emplace_back(fmt::format("Best score {}", i * 1234), TextStyle{.size = 32});
  Renderer::Current().onOverlay.Connect(camera, [&](Painter& painter) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      labels[i].Draw(painter, Mat4(1), Rect::FromSize({0, i * 42}, {screen.x, 42}), colors::kWhite);
    }
  });

  // The first drawing is untimed, so one-off preparation stays out of the figure and a failure
  // ends the benchmark at once.
  if (const auto drawn = Renderer::Current().Draw(); !drawn)
    return state.SkipWithError(drawn.Error().c_str());
  for ([[maybe_unused]] auto _ : state) {
    bench.Frame();
    benchmark::DoNotOptimize(Renderer::Current().Draw());
  }
}
BENCHMARK(SpritesAndLabels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
