/*
 * Reads a level's entry from JSON and its note text on demand, where a text given outright wins
 * over the resource path.
 */
#include "gameplay/level/LevelAsset.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"
#include "engine/device/Resources.h"

Result<std::string> TextAsset::Read() const {
  if (text) return *text;
  return Resources::Read(resourcePath);
}

void LevelAsset::Fields(JsonFields& f) {
  f("ID", ID);
  f("name", name);
  f("unlockType", unlockType);
  f("coinToUnlock", coinToUnlock);
  coinToUnlock = std::max(coinToUnlock, 0);  // whatever a laid-over list says
  f("textAsset", textAsset.resourcePath);
  std::string audioPath;
  f("audio", audioPath);
  // An entry without a music path leaves the clip as it was.
  if (!audioPath.empty()) audio = AudioClip::Load(audioPath);
}
