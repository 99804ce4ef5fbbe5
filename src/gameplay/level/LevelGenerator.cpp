/*
 * Builds the level to be played from its JSON text and fills the list of packed levels. LoadLevel
 * reads the text and passes it to CreateLevelFromJson, which replaces the level data; CreateBalls
 * then hands the built notes to the spawner. AutoLoadData extends the list from the resource
 * folders.
 */
#include "gameplay/level/LevelGenerator.h"

#include <filesystem>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/Resources.h"
#include "gameplay/play/PlatformController.h"

namespace {

constexpr std::size_t kLevelsAtNoCost = 2;
constexpr int kLevelPrice = 500;

struct LevelSettings {
  std::vector<LevelAsset> levelAssets;

  void Fields(JsonFields& f) { f("levelAssets", levelAssets); }
};

/// "07.My Level-edit.json" is "My Level".
std::string LevelNameOf(const std::filesystem::path& file) {
  std::string name = file.stem().string();
  // Without a dot, find gives npos, and adding 1 wraps to 0, so nothing is erased.
  name.erase(0, name.find('.') + 1);
  return name.substr(0, name.find_first_of(".-"));
}

}  // namespace

std::vector<LevelAsset> LevelGenerator::PackedLevels() {
  return LoadSettings<LevelSettings>("settings/levels.json").levelAssets;
}

Result<> LevelGenerator::CreateLevelFromJson(std::string_view text, const std::function<void()>& callback) {
  // Starting from fresh data keeps the end and tempo of the former level from outliving a refusal.
  levelData = {};
  levelText = text;
  // What play will make of the notes is the spawner's to say.
  const auto making = platform ? std::optional(platform->Making()) : std::nullopt;
  // The pointer is to a local and is good for this call only. Without a spawner it is null, and
  // every note that has a segment counts as made.
  auto built = levelData.GetAllNotesFromString(text, making ? &*making : nullptr);
  if (built && callback) callback();
  return built;
}

Result<> LevelGenerator::LoadLevel(const LevelAsset& level, const std::function<void()>& onDone) {
  const auto text = level.textAsset.Read();
  if (text) return CreateLevelFromJson(*text, onDone);
  // A text that cannot be read leaves no notes, just as a refused one does.
  levelData = {};
  return Failure{text.Error()};
}

void LevelGenerator::CreateBalls(Character& character) {
  int order = 0;
  for (const LevelData::NoteData& note : levelData.noteList) {
    // The numbers follow the time order of the list, from 0. The spawner must be set here, though
    // a level can be built without it.
    platform->RequestCreateBall(order++, note.timeAppear, note.duration, note.location, character);
  }
}

void LevelGenerator::AutoLoadData() {
  const auto texts = Resources::List("LevelAssets/Levels");
  const auto clips = Resources::List("LevelAssets/Musics");
  // Starts behind the entries already listed, which keep their places. Texts and clips are paired
  // by position, so both folders must list their songs in the same order. With two levels present,
  // the text at index 2 gets ID 3 and costs 500.
  for (std::size_t i = levelAssets.size(); i < texts.size(); ++i) {
    if (i >= clips.size()) {
      Log::Error("The level {} has no music", texts[i]);
      // No later text can have a clip either, since the index only grows.
      return;
    }
    levelAssets.push_back({.ID = int(i) + 1,
                           .name = LevelNameOf(texts[i]),
                           .unlockType = UnlockType::UNLOCK_BY_COIN,
                           .coinToUnlock = i < kLevelsAtNoCost ? 0 : kLevelPrice,
                           .audio = AudioClip::Load(clips[i]),
                           .textAsset = {texts[i], std::nullopt}});
    Log::Info("{}, {}", levelAssets.back().ID, levelAssets.back().name);
  }
}

REGISTER_COMPONENT(LevelGenerator);
