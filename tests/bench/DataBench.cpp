/*
 * Times parsing about 100 kB of JSON and saving one integer preference to a database in a
 * temporary folder.
 */
#include <benchmark/benchmark.h>

#include "engine/core/JsonValue.h"
#include "engine/device/Preferences.h"
#include "support/TempFolder.h"

namespace {

void ParseHundredKilobytesOfJson(benchmark::State& state) {
  // The leading 0 lets each appended piece begin with a comma, so the array stays valid.
  std::string text = "[0";
  while (text.size() < 100'000) text += R"(,{"time":12.375,"lane":3,"duration":0.25,"kind":"short"})";
  text += "]";
  for (auto _ : state) benchmark::DoNotOptimize(JsonValue::Parse(text)->Items().size());
}
BENCHMARK(ParseHundredKilobytesOfJson)->Unit(benchmark::kMillisecond);

void WritePreference(benchmark::State& state) {
  const TempFolder folder;
  const Preferences store(folder / "preferences.db");
  int value = 0;
  // The number differs each time, so no write repeats the last.
  for (auto _ : state) Preferences::SetInt("coins", ++value);
}
BENCHMARK(WritePreference)->Unit(benchmark::kMicrosecond);

}  // namespace
