// The level JSON format. Keys match in any letter case; those that play has no use for are not kept.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace ZintorContentTool {

struct Note {
  /// Blocks 15 to 19 are the five lanes.
  int block = 0;
  std::string name;
  /// Seconds from the start of the song; wider than play needs, so that an absurd time is seen as one.
  double timeAppear = 0;
  /// The notes that make this one long.
  std::vector<Note> notes;

  void Fields(JsonFields& f) {
    f("block", block);
    f("name", name);
    f("timeAppear", timeAppear);
    f("notes", notes);
  }
};

struct ContentRawData {
  int BPM = 0;
  std::vector<Note> notes;

  void Fields(JsonFields& f) {
    f("BPM", BPM);
    f("notes", notes);
  }
};

struct ContentTotalData {
  ContentRawData gameData;

  void Fields(JsonFields& f) { f("gameData", gameData); }
};

}  // namespace ZintorContentTool
