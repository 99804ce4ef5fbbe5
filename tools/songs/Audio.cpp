/*
 * Measures interleaved stereo sound with libebur128 and moves it to and from Ogg Vorbis files
 * through libsndfile. Each measurement feeds the whole sound to a new meter, then asks it for a
 * figure. A meter that cannot be filled, a short write or a file that is not stereo ends in an
 * exception.
 */
#include "Audio.h"

#include <ebur128.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace songs {
namespace {

// The mode must cover the figure asked for later, because libebur128 gathers only what it was set
// up for.
auto Meter(const Audio& audio, int mode) {
  const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
  std::unique_ptr<ebur128_state, decltype(destroy)> meter(ebur128_init(kChannels, kSampleRate, mode));
  if (!meter || ebur128_add_frames_float(meter.get(), audio.data(), Frames(audio)) != EBUR128_SUCCESS) {
    throw std::runtime_error("cannot measure the sound");
  }
  return meter;
}

}  // namespace

// Silence measures as minus infinity, so a caller has to test the result before computing with it.
double Loudness(const Audio& audio) {
  double loudness = 0;
  ebur128_loudness_global(Meter(audio, EBUR128_MODE_I).get(), &loudness);
  return loudness;
}

double TruePeak(const Audio& audio) {
  const auto meter = Meter(audio, EBUR128_MODE_TRUE_PEAK);
  double left = 0;
  double right = 0;
  ebur128_true_peak(meter.get(), 0, &left);
  ebur128_true_peak(meter.get(), 1, &right);
  // The louder channel counts: a peak of 1.0 gives 0 dB, 0.5 about -6 dB.
  return 20 * std::log10(std::max(left, right));
}

void WriteOgg(const std::filesystem::path& file, const Audio& audio) {
  std::filesystem::create_directories(file.parent_path());
  SndfileHandle out(file.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, kChannels, kSampleRate);
  double quality = 0.3;  // keeps twelve songs under 15 MB
  out.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // The encoder copies each write to the stack, so a whole song at once would overflow it.
  constexpr size_t kChunk = 8192;
  for (size_t at = 0; at < audio.size(); at += kChunk) {
    // This counts samples, not frames. The even chunk size keeps left and right together in each
    // write.
    const auto count = static_cast<sf_count_t>(std::min(kChunk, audio.size() - at));
    if (out.write(&audio[at], count) != count) throw std::runtime_error("cannot write " + file.string());
  }
}

Audio ReadOgg(const std::filesystem::path& file) {
  SndfileHandle in(file.string());
  if (in.error() || in.channels() != kChannels) throw std::runtime_error("cannot read " + file.string());
  Audio audio(in.frames() * kChannels);
  in.readf(audio.data(), in.frames());
  return audio;
}

}  // namespace songs
