// One note of a song note file.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Json.h"

namespace Quendral::Data {

enum class Difficulty { SuperEasy, Easy, Normal, Advanced, SuperHard, All, NUM_TYPE };
enum class NoteDataType { Single, Multi, Slash, Shake };

struct NoteData {
  void Fields(JsonFields& f) {
    f("timeAppear", timeAppear);
    f("nodeID", nodeID);
    f("duration", duration);
    f("stringIndex", stringIndex);
    f("noteOrder", noteOrder);
    f("type", type);
    f("isSlash", isSlash);
    f("isShake", isShake);
    f("trackName", trackName);
  }

  /// In seconds, as is the duration.
  float timeAppear = 0;
  /// The MIDI key.
  int nodeID = 0;
  float duration = 0;
  /// The key within its octave.
  int stringIndex = 0;
  int noteOrder = 0;
  NoteDataType type = NoteDataType::Single;
  bool isSlash = false, isShake = false;
  /// Shared by the notes of a track, since a name may be as long as the file.
  std::shared_ptr<std::string> trackName;
};

}  // namespace Quendral::Data
