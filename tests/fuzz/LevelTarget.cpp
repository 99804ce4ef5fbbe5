// A level's JSON: it is refused, or it can be played, faster on each repeat, with figures that can be read.

#include <algorithm>
#include <cmath>

#include "engine/ui/Label.h"
#include "fuzz/FuzzTarget.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/LevelGenerator.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/NoteMaking.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/Gameplay.h"
#include "gameplay/play/PlatformController.h"
#include "gameplay/play/Player.h"
#include "screens/core/UIMainGame.h"

namespace {

class LevelTarget final : public FuzzTarget {
 public:
  LevelTarget() { LaunchGame(); }

 private:
  void Feed(std::string_view input) override {
    // The check that the game runs, with what the scene's spawner makes of the notes.
    LevelGenerator& generator = *LevelManager::Instance()->levelGenerator;
    const LevelData& level = generator.levelData;
    if (!generator.CreateLevelFromJson(input))
      return Require(level.noteList.empty(), "a refusal leaves no notes");
    Require(std::ranges::is_sorted(level.noteList, {}, &LevelData::NoteData::timeAppear),
            "notes are in order");
    for (const auto& note : level.noteList)
      Require(std::isfinite(note.timeAppear) && std::isfinite(note.duration), "times are finite");
    const NoteMaking making = generator.platform->Making();
    Require(std::ranges::any_of(level.noteList, [&](const auto& note) { return making.IsMade(note); }),
            "play makes something to catch");
    Play(input);
  }

  void Play(std::string_view text) {
    constexpr int kMostLoadingFrames = 10, kRepeats = 2, kFrames = 8;
    constexpr double kLongFrame = 0.9;
    LevelManager& levels = *LevelManager::Instance();
    Player& player = *levels.gameplay->player;
    levels.currentLevel.textAsset.text = text;
    levels.currentLevel.audio = nullptr;
    levels.StartLevel();
    for (int frame = 0; frame < kMostLoadingFrames && !player.IsStarted(); ++frame) Frames(1);
    RequireReadableFigures();
    RequireSegmentsInReach();
    // However long the level, its end comes at once, and the next frame repeats it faster.
    for (int repeat = 0; repeat < kRepeats && player.IsStarted(); ++repeat) {
      const double end = levels.levelGenerator->levelData.endOfSongTime;
      player.playerTime = std::max(player.playerTime, std::nextafter(end, HUGE_VAL));
      Frames(1);
      RequireReadableFigures();
      RequireSegmentsInReach();
    }
    Frames(kFrames, kLongFrame);
    RequireReadableFigures();
  }

  /// What play makes lies within the animal's reach: the refusal and the spawner agree on what that is.
  static void RequireSegmentsInReach() {
    const PlatformController& platform = *LevelManager::Instance()->gameplay->platform;
    const float reach = std::abs(PlatformController::GetCorrespondingPosX(PlatformController::Line(-1)));
    for (const auto& ball : platform.ballList) {
      const float across = ball->Object().Position().x - ball->character->startPosition.x;
      Require(std::abs(across) <= reach + 1e-3f, "every segment made is within the animal's reach");
    }
  }

  static void RequireReadableFigures() {
    const UIMainGame* screen = LevelManager::Instance()->gameplay->player->uiMainGame();
    if (!screen) return;
    for (const Label* figure : {screen->mainCharText.Get(), screen->txtLife.Get(), screen->speedText.Get(),
                                screen->tempoText.Get()}) {
      Require(!figure->Block().Overflows(figure->Box().Size()), "the play screen's figures fit their boxes");
    }
    Require(screen->tempoText->Text().find_first_not_of("0123456789") == std::string::npos,
            "the tempo is a whole number of beats");
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeLevelTarget() { return std::make_unique<LevelTarget>(); }
