#include "Mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Effects.h"
#include "Synthesizer.h"

namespace songs {
namespace {

constexpr double kSongLoudness = -15;
constexpr double kCeiling = -3;  // leaves room for the encoder's overshoot
constexpr double kRumbleHertz = 25;
constexpr double kEchoBeats = 0.75;
constexpr double kFadeSeconds = 1.2;

void SetLoudness(Audio& audio, double loudness, const std::string& what) {
  const double measured = Loudness(audio);
  if (!std::isfinite(measured)) throw std::runtime_error(what + " is silent");
  Amplify(audio, loudness - measured);
}

}  // namespace

Audio Mix(const Score& score, const Performance& performance) {
  Audio mix(FrameAt(performance.seconds) * kChannels);
  for (const auto& [name, notes] : performance.tracks) {
    const Track& track = score.tracks.at(name);
    Audio stem = Synthesize(track, notes, performance.seconds);
    CutBelow(stem, std::max(track.cut, kRumbleHertz));
    if (track.echo > 0) Echo(stem, kEchoBeats * score.SecondsPerBeat(), track.echo);
    if (track.pump > 0) Pump(stem, score.SecondsPerBeat(), track.pump);
    // Levels are measured, so a score's balance holds however loud the sound font's instruments are.
    SetLoudness(stem, kSongLoudness + track.level, "track " + name);
    std::ranges::transform(mix, stem, mix.begin(), std::plus());
  }
  FadeOut(mix, kFadeSeconds);

  // Limiting takes a little loudness away; the second pass gives it back.
  for (int pass = 0; pass < 2; ++pass) {
    SetLoudness(mix, kSongLoudness, "the song");
    Limit(mix, kCeiling);
  }
  return mix;
}

}  // namespace songs
