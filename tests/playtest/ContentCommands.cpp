// notes and unzip.

#include "catalogue/download/GamePlayUtilities.h"
#include "engine/core/EnumName.h"
#include "engine/core/NumberText.h"
#include "engine/device/Files.h"
#include "gameplay/content/NoteGeneration.h"
#include "playtest/Commands.h"

using namespace Quendral::Data;

namespace {

constexpr double kSoundLoadingSeconds = 0.1;

// Turns a failed read into a PlaytestFailure that carries the reason, so the commands below need
// no check of their own.
std::string BytesOf(const std::string& path) {
  auto bytes = ReadFile(path);
  if (!bytes) throw PlaytestFailure(bytes.Error());
  return std::move(*bytes);
}

// By name or by number.
Difficulty DifficultyOf(const std::string& word) {
  // Names are tried first; a word that is neither a name nor a whole number fails the command.
  if (const auto named = EnumFromName<Difficulty>(word)) return *named;
  if (const auto number = ParseInt(word)) return Difficulty(*number);
  throw PlaytestFailure("there is no difficulty " + word);
}

// Answers with the list of notes, or with an object holding "error". The loader can fail through
// its callback or by throwing, and both end up in that same field, so a broken file is an answer
// to print and doesn't fail the command.
JsonValue NotesOf(const std::string& bytes, Difficulty difficulty) {
  JsonValue answer;
  try {
    NoteGeneration::LoadFileContent(
        bytes, difficulty, [&](const std::vector<NoteData>& notes) { answer = ToJsonValue(notes); },
        [&](const std::string& error) { answer.Set("error", error); });
  } catch (const std::runtime_error& failure) {
    answer.Set("error", failure.what());
  }
  return answer;
}

}  // namespace

void AddContentCommands(Playtest& playtest) {
  playtest.AddCommand("notes", [&](const Arguments& arguments) {
    // The path is a single word here because the difficulty follows it, whereas unzip takes the
    // rest of the line as its path.
    playtest.Print(NotesOf(BytesOf(arguments.Word(0)), DifficultyOf(arguments.Word(1))).Text());
  });
  playtest.AddCommand("unzip", [&](const Arguments& arguments) {
    GamePlayUtilities::ExtractZipFile(BytesOf(arguments.Rest()), GamePlayUtilities::kSoundFolder, {});
    // Lets game time pass so that the extracted sounds can load before the next command runs.
    playtest.Wait(kSoundLoadingSeconds);
  });
}
