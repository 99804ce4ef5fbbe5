/*
 * Writes a WAV header and then the samples as 16-bit integers, each number lowest byte first
 * through `put`.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

std::string EncodeWav(std::span<const float> interleaved, int channels, int sampleRate) {
  constexpr int kSampleBytes = 2, kHeaderBytes = 36, kFormatBytes = 16, kIntegerSamples = 1;
  const std::size_t dataBytes = interleaved.size() * kSampleBytes;

  std::string bytes = "RIFF";
  const auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(char(value >> (8 * i)));
  };
  // RIFF counts what follows this field: 36 further header bytes and the samples.
  put(kHeaderBytes + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kIntegerSamples, 2);
  put(channels, 2);
  put(sampleRate, 4);
  put(sampleRate * channels * kSampleBytes, 4);
  put(channels * kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  bytes += "data";
  put(dataBytes, 4);
  for (const float sample : interleaved) {
    // Louder samples are clipped, as they would wrap round in 16 bits; -1 becomes -32767.
    put(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), kSampleBytes);
  }
  return bytes;
}
