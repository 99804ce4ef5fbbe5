// Stereo sound in memory: measuring it, and moving it to and from Ogg Vorbis files.
#pragma once

#include <filesystem>
#include <vector>

namespace songs {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

using Audio = std::vector<float>;  // left and right, interleaved

inline size_t Frames(const Audio& audio) { return audio.size() / kChannels; }
inline size_t FrameAt(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

double Loudness(const Audio& audio);  // LUFS
double TruePeak(const Audio& audio);  // dB below full scale

void WriteOgg(const std::filesystem::path& file, const Audio& audio);
Audio ReadOgg(const std::filesystem::path& file);

}  // namespace songs
