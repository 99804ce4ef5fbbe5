// A level as it is played: its notes in time order, its end and its tempo.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Result.h"
#include "gameplay/level/GameMode.h"

class Obstacle;
struct NoteMaking;

class LevelData {
 public:
  /// A level that would drop more segments than this in one pass is refused.
  static constexpr int kMostSegments = 100'000;
  /// No song lasts a day: a note after that is damage, and would leave a level that never ends.
  static constexpr double kLatestNoteTime = 24 * 60 * 60;

  struct NoteData {
    enum class Line { Line1, Line2, Line3, Line4, Line5, Count };
    enum class Type { Short, Long };

    /// The duration of a short note, and the span of a long one that each of its segments stands for.
    static constexpr float kSegmentSeconds = 0.1f;

    NoteData(float time, Line lane, Type type, float duration) : NoteData(time, lane, type, {}, duration) {}
    NoteData(float time, Line lane, Type type, std::vector<int> soundEffects, float duration)
        : timeAppear(time),
          location(lane),
          type(type),
          duration(duration),
          soundEffectID(std::move(soundEffects)) {}

    float timeAppear;
    /// May lie one lane outside the five: the animal catches it at the band's edge.
    Line location;
    Type type;
    float duration;
    std::vector<int> soundEffectID;
  };

  enum class Location { A1, A2, A3, A4, B1, B2, B3, B4, C1, C2, C3, C4, D1, D2, D3, D4, ERROR };
  enum class Color { Red, Blue, None };
  enum class Direction { None, DownLeft, Down, DownRight, Left, Any, Right, UpLeft, Up, UpRight };
  enum class MIDINote {
    C5 = 72,
    C5_SHARP,
    D5,
    D5_SHARP,
    E5,
    F5,
    F5_SHARP,
    G5,
    G5_SHARP,
    A5,
    A5_SHARP,
    B5,
    C6
  };

  /// The wave of one line of a note pattern table.
  struct ConfigData {
    int noteID = 0, totalBlocks = 0;
    std::vector<Location> locations;
    std::vector<Color> colors;
    std::vector<Direction> directions;

    static bool IsDiagonal(Direction direction);
  };

  /// A request to download a level file.
  struct RequestData {
    std::string midiPath;
    int version = 0;
    std::int64_t ID = 0;
    std::string configPath, visualConfigPath;
    GameMode gameMode = GameMode::Easy;
    bool isManualGamemode = false;
    std::string injectedData;
  };

  /// A level that cannot be played is refused, and leaves no notes: one whose notes play makes (by `making`;
  /// without it, every note that has a segment) hold one beyond reach, or hold nothing to catch.
  Result<> GetAllNotesFromString(std::string_view text, const NoteMaking* making = nullptr);
  /// The beats a minute that play keeps to and shows: the level's own, within what a song can have, or the
  /// usual tempo when it gives none.
  int Tempo() const;
  Result<> CreateLevelFromJsonOnly(std::string_view text) { return GetAllNotesFromString(text); }

  std::vector<NoteData> noteList;
  /// When the last note begins.
  float endOfSongTime = 0;
  int bpm = 0;

  std::optional<RequestData> requestData;
  std::string error;
  std::vector<NoteData> ballList_backup;
  std::vector<Ref<Obstacle>> obstacleList_backup;
  std::vector<float> timeChangeColorList_backup;
};
