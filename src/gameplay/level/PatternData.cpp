/*
 * Turns the text of a note pattern into waves. SetConfigDatas walks the lines and hands each to
 * ReadWave, which gives back either a whole wave or the reason for refusing it. The first refusal
 * ends the parse, so the list then holds just the waves before the faulty line.
 */
#include "gameplay/level/PatternData.h"

#include <fmt/format.h>

#include "engine/core/EnumName.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace {

enum Field { kNoteId, kBlocks, kColors, kLocations, kDirections, kFieldCount };
constexpr int kHighestDirection = 12;

Result<LevelData::ConfigData> ReadWave(std::string_view line) {
  const auto fields = Strings::Split(line, ',');
  if (fields.size() != kFieldCount) return Failure{"Corrupted data"};
  const auto blocks = ParseInt(fields[kBlocks]);
  if (!blocks) return Failure{"Wrong number of block"};

  const auto colors = Strings::Split(fields[kColors], '_');
  const auto locations = Strings::Split(fields[kLocations], '_');
  const auto directions = Strings::Split(fields[kDirections], '_');
  // Each list needs one entry for each block: "7,3,red_red,A1_D4,0_12" claims three blocks, lists
  // two and is refused.
  if (std::ssize(colors) != *blocks || std::ssize(locations) != *blocks ||
      std::ssize(directions) != *blocks) {
    return Failure{"Wrong number of block compare to color / location / direction"};
  }

  LevelData::ConfigData wave;
  // An unreadable ID does not refuse the wave; it becomes 0.
  wave.noteID = ParseInt(fields[kNoteId]).value_or(0);
  wave.totalBlocks = *blocks;
  for (const auto& color : colors) {
    if (Strings::ToLower(color) != "red") return Failure{fmt::format("Wrong color {}", color)};
    wave.colors.push_back(LevelData::Color::Red);
  }
  for (const auto& direction : directions) {
    // Text that is no number becomes -1 and so fails the same range check as 13 would.
    const int number = ParseInt(direction).value_or(-1);
    if (number < 0 || number > kHighestDirection)
      return Failure{fmt::format("Wrong direction format {}", direction)};
    wave.directions.push_back(LevelData::Direction(number));
  }
  for (const auto& name : locations) {
    // A name that matches no location falls back to ERROR, so one test covers both.
    const auto location = EnumFromName<LevelData::Location>(name).value_or(LevelData::Location::ERROR);
    if (location == LevelData::Location::ERROR) return Failure{fmt::format("Wrong location format {}", name)};
    wave.locations.push_back(location);
  }
  return wave;
}

}  // namespace

void PatternData::SetConfigDatas(std::string_view rawData) {
  configDatas.clear();
  const auto lines = Strings::Split(rawData, '\n');
  // Starts at 1 to pass over the header.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    auto wave = ReadWave(lines[i]);
    if (!wave) {
      error = fmt::format("{} at line {}", wave.Error(), lines[i]);
      return;
    }
    configDatas.push_back(std::move(*wave));
  }
  numberOfWaves = int(configDatas.size());
}
