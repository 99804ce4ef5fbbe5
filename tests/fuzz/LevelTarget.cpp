// A level's JSON: it is refused, or it can be played.

#include <algorithm>

#include "fuzz/FuzzTarget.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/LevelManager.h"

namespace {

class LevelTarget final : public FuzzTarget {
 public:
  LevelTarget() { LaunchGame(); }

 private:
  void Feed(std::string_view input) override {
    LevelData level;
    if (!level.GetAllNotesFromString(input))
      return Require(level.noteList.empty(), "a refusal leaves no notes");
    Require(std::ranges::is_sorted(level.noteList, {}, &LevelData::NoteData::timeAppear),
            "notes are in order");
    for (const auto& note : level.noteList) {
      Require(std::isfinite(note.timeAppear) && std::isfinite(note.duration), "times are finite");
    }
    Play(input);
  }

  void Play(std::string_view text) {
    constexpr int kFrames = 8;
    constexpr double kLongFrame = 0.9;
    LevelManager& levels = *LevelManager::Instance();
    levels.currentLevel.textAsset.text = text;
    levels.currentLevel.audio = nullptr;
    levels.StartLevel();
    Frames(kFrames, kLongFrame);
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeLevelTarget() { return std::make_unique<LevelTarget>(); }
