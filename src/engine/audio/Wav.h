// Samples as the bytes of a 16-bit WAV file.
#pragma once

#include <span>
#include <string>

#include "engine/audio/AudioEffect.h"

std::string EncodeWav(std::span<const float> interleaved, int channels = kOutputChannels,
                      int sampleRate = kOutputRate);
