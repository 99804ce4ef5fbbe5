// What widgets cost in a frame, without drawing: a list that scrolls, by its length, and a screen at rest.

#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace {

void BuildRow(SceneObject& row) {
  RectOf(row).Dock(anchor::kTop, 160);
  row.Add<Button>();
  row.Add<RowLayout>(20);
  AddRect(row, "Icon");
  AddRect(row, "Title").SetFlexible().Object().Add<Label>();
}

// Makes a screen of its own for each list. The callback builds a cell for the index the list asks
// for, and finds its label through the template's children.
ListView& NewList(int rows) {
  SceneObject& screen = Scene::Current().AddObject("Screen").Add<Canvas>().Object();
  auto& list = AddRect(screen, "List").Stretch().Object().Add<ListView>();
  list.AddTemplate({"Row", BuildRow});
  list.Init(rows, [](ListView& view, int index) {
    SceneObject& row = view.NewCell("Row");
    row.GetInChildren<Label>()->SetText(std::to_string(index));
    return &row;
  });
  return list;
}

void ListScrollFrame(benchmark::State& state) {
  constexpr int kFramesEachWay = 100;
  constexpr float kStep = 80;
  BenchEngine bench;
  ListView& list = NewList(int(state.range(0)));
  // Starting a fifth of the way down leaves room both ways. With 100 rows it starts at row 20, and
  // 100 steps of 80 cover 50 rows of 160, so it turns near row 70.
  list.MoveTo(list.Count() / 5);
  int frame = 0;
  for ([[maybe_unused]] auto _ : state) {
    // Frames 0 to 99 go forward, 100 to 199 back, and so on.
    list.SetOffset(list.Offset() + (frame++ / kFramesEachWay % 2 == 0 ? kStep : -kStep));
    bench.Frame();
  }
}
BENCHMARK(ListScrollFrame)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void WidgetsAtRestFrame(benchmark::State& state) {
  BenchEngine bench;
  // None of the ten lists is moved, so only the standing cost is measured.
  for (int i = 0; i < 10; ++i) NewList(100);
  for ([[maybe_unused]] auto _ : state) bench.Frame();
}
BENCHMARK(WidgetsAtRestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
