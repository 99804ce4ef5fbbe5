// The way from the bytes of an enciphered song note file to its notes.
#pragma once

#include <optional>

#include "gameplay/content/ContentNoteGenerator.h"
#include "gameplay/content/CryptoHelper.h"

namespace Quendral::Data {

struct NoteGeneration {
  /// Answers inside the call. Absent data goes to `errorLog`; data that cannot be deciphered or read throws.
  static void LoadFileContent(std::optional<std::string_view> data, Difficulty difficulty,
                              const NotesCallback& callbackNoteData, const ErrorCallback& errorLog = {}) {
    const std::string plain = data ? Content::CryptoHelper::DeCryptContentFile(*data) : "";
    ContentNoteGenerator().GenerateNotes(plain, difficulty, {}, callbackNoteData, errorLog);
  }
};

}  // namespace Quendral::Data
