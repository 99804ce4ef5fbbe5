// Test sounds, and measurements of recorded samples (Audio::StartRecording and StopRecording).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

/// A click is a burst of this tone, long enough that stretching at speed 2 cannot drop it.
inline constexpr double kClickHertz = 1000, kClickSeconds = 0.05;

/// A WAV file with a click at 0, `interval`, 2 * `interval` and so on.
std::string ClickTrackWav(double seconds, double interval);
std::shared_ptr<AudioClip> ClickTrack(double seconds, double interval);
std::shared_ptr<AudioClip> Tone(double hertz, double seconds, float amplitude = 0.5f);

/// The seconds into a recording at which sound begins after silence.
std::vector<double> FindClicks(std::span<const float> recording, float threshold = 0.1f);
std::span<const float> Between(std::span<const float> recording, double fromSeconds, double toSeconds);
float PeakOf(std::span<const float> recording);
/// The frequency of a recorded tone.
double HertzOf(std::span<const float> recording);
