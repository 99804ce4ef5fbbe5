// The commands and state fields of play itself.

#include <algorithm>

#include "app/wiring/StageDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/EnumName.h"
#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Input.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/LevelGenerator.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/GamePlayConstant.h"
#include "gameplay/play/Gameplay.h"
#include "gameplay/play/PlatformController.h"
#include "gameplay/play/Player.h"
#include "playtest/Commands.h"

namespace {

LevelManager& Levels() { return *LevelManager::Instance(); }
Gameplay& Play() { return *Levels().gameplay; }

/// Drags under each next segment with real touches. It lifts whenever play stops, so that buttons can be
/// tapped.
class FollowingFinger {
 public:
  // Switching on only sets the flag, and the touch begins in a later BeforeFrame. Switching off
  // lifts at once.
  void Switch(bool on) {
    on_ = on;
    if (!on) Lift();
  }

  void BeforeFrame() {
    if (!on_ || !Play().player->IsStarted()) return Lift();
    const Vec2 screen = Device::Current().ScreenSize();
    // The count is 0 while no finger is down. The first call puts the finger down and leaves the
    // count at 1; later calls move it.
    if (framesDown_++ == 0) {
      place_ = screen * Vec2(0.5f, 0.2f);
      return Input::Current().FingerDown(place_);
    }
    const Character& character = *Play().player->mainCharater;
    // Calls two and three come here with counts of 2 and 3 and only nudge the finger by one, to
    // get the drag recognised. From the fourth call on it follows the segments.
    if (framesDown_ <= kFramesToTakeHold) {
      place_.y += 1;
    } else if (const Ball* next = Play().platform->NextBallOf(character)) {
      const float way = next->Object().Position().x - character.Object().Position().x;
      // The way is the distance in the scene from the character to the next segment; dividing by
      // the factor makes it a share of the screen's width. With a factor of 5 and a screen 1000
      // wide, a way of 2 moves the finger by 400. The distance is measured afresh before each
      // frame, so what is left of it is made up for in the next.
      place_.x += way / GamePlayConstant::Instance()->TOUCH_MOVE_X_FACTOR * screen.x;
    }
    Input::Current().FingerMove(place_);
  }

 private:
  /// The touch, the start of its drag and the drag's first step move nothing.
  static constexpr int kFramesToTakeHold = 3;

  void Lift() {
    // Reads and clears the count in one step, so lifting twice sends one release and the next
    // touch starts again from its first place.
    if (std::exchange(framesDown_, 0) > 0) Input::Current().FingerUp();
  }

  bool on_ = false;
  int framesDown_ = 0;
  Vec2 place_{0};
};

/// Start-up ends by choosing a level, so a script's choice comes after it.
void FinishStartUp(Playtest& playtest) {
  constexpr int kMostFrames = 10'000;
  // Runs no frame once loading is done, so each command can call it first. The limit ends the loop
  // even if loading does not.
  for (int frame = 0; frame < kMostFrames && !Levels().IsFirstLoadingDone(); ++frame) playtest.Frame();
}

void ChooseSong(int id) {
  const auto& levels = Levels().GetLevels();
  // Looks the song up before it touches the profile, so an unknown ID changes nothing. Unlocking
  // comes before the choice, so that a script can also play songs the player does not have yet.
  const auto level = std::ranges::find(levels, id, &LevelAsset::ID);
  if (level == levels.end()) throw PlaytestFailure("there is no such song");
  GSystem::instance()->dinoUserData->Unlock(*level);
  Levels().OnSongSelected(*level);
}

std::string BytesOf(const std::string& path) {
  auto bytes = ReadFile(path);
  if (!bytes) throw PlaytestFailure(bytes.Error());
  return std::move(*bytes);
}

// The first word names the file with the level's text, the optional second one the music. Without
// the second, the level keeps the music it has.
void ReplaceLevelFiles(const Arguments& arguments) {
  LevelAsset& level = Levels().currentLevel;
  level.textAsset.text = BytesOf(arguments.Word(0));
  if (arguments.words.size() > 1) {
    const auto music = AudioClip::Decode(BytesOf(arguments.Word(1)));
    if (!music) throw PlaytestFailure(music.Error());
    level.audio = *music;
  }
  // The level generator has a list of levels of its own. Its entry with the same ID is replaced as
  // well, or the two would differ in text and music.
  std::ranges::replace_if(
      Levels().levelGenerator->levelAssets, [&](const LevelAsset& packed) { return packed.ID == level.ID; },
      level);
}

JsonValue SegmentHeights() {
  JsonValue::Array heights;
  for (const float height : Play().platform->Heights()) heights.emplace_back(height);
  return heights;
}

}  // namespace

void AddGameCommands(Playtest& playtest) {
  // The hook and the command share one finger: the command only switches it, the hook moves it
  // before each frame. Their copies of the pointer keep it alive after this function returns.
  const auto finger = std::make_shared<FollowingFinger>();
  playtest.beforeFrame.Connect(playtest, [finger] { finger->BeforeFrame(); });
  playtest.AddCommand("follow", [finger](const Arguments& arguments) {
    const std::string& word = arguments.Word(0);
    if (word != "on" && word != "off") throw PlaytestFailure("it is either on or off");
    finger->Switch(word == "on");
  });
  playtest.AddCommand("song", [&playtest](const Arguments& arguments) {
    FinishStartUp(playtest);
    // A word that is not a whole number becomes 0 and is then looked up like any other ID.
    ChooseSong(ParseInt(arguments.Word(0)).value_or(0));
  });
  playtest.AddCommand("level", [&playtest](const Arguments& arguments) {
    FinishStartUp(playtest);
    ReplaceLevelFiles(arguments);
  });
  playtest.AddCommand("stage", [&playtest](const Arguments& arguments) {
    FinishStartUp(playtest);
    Scene::Current().FindFirst<StageDirector>()->ShowStage(arguments.Word(0));
    playtest.Frame();
  });
  // Starts the current level from wherever the game is, without the way through the menu.
  playtest.AddCommand("start", [&playtest](const Arguments&) {
    FinishStartUp(playtest);
    Levels().StartLevel();
    playtest.Frame();
  });

  // A tool's scene has no game: these fields are null there.
  const auto addGameField = [&playtest](std::string name, std::function<JsonValue()> read) {
    // The test is made at each reading, not when the field is added, so a field works as soon as
    // there is a game.
    playtest.AddField(std::move(name), [read] { return GSystem::instance() ? read() : JsonValue(); });
  };
  // The monkey compares this text with "Started" to tell whether a run is on, so renaming that
  // state changes what it does and checks.
  addGameField("player", [] { return EnumName(Play().player->GetPlayerState()); });
  // The command `until` knows this field by name and also accepts a value that the clock has
  // passed between two frames.
  addGameField("clock", [] { return Play().player->playerTime; });
  addGameField("speed", [] { return Play().speedMultiplier; });
  addGameField("pass", [] { return Play().CurrentRun().pass; });
  addGameField("level", [] { return Levels().currentLevel.ID; });
  addGameField("score", [] { return Play().player->mainCharater->GetScore(); });
  addGameField("catches", [] { return Play().CurrentRun().catches; });
  addGameField("lives", [] { return Play().player->GetLife(); });
  addGameField("segments", SegmentHeights);
  addGameField("coins", [] { return GSystem::instance()->dinoUserData->coin(); });
  addGameField("diamonds", [] { return GSystem::instance()->userData->curDiamond(); });
}
