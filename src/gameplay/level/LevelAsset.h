// One packed level: a song's music and the JSON text of its notes.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Result.h"
#include "gameplay/level/UnlockType.h"

class AudioClip;
class JsonFields;

/// A shipped text, read when it is needed, or else a text that is given outright.
struct TextAsset {
  std::string resourcePath;
  std::optional<std::string> text;

  Result<std::string> Read() const;
};

struct LevelAsset {
  /// The key of the level's best score and of its unlock.
  int ID = 0;
  std::string name;
  UnlockType unlockType = UnlockType::NONE;
  int coinToUnlock = 0;
  /// Null when the music is missing.
  std::shared_ptr<AudioClip> audio;
  TextAsset textAsset;

  void Fields(JsonFields& f);
};
