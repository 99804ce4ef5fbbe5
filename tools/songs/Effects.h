// The studio effects of the mix. Each changes the sound in place and delays nothing.
#pragma once

#include "Audio.h"

namespace songs {

void Amplify(Audio& audio, double decibels);
void CutBelow(Audio& audio, double hertz);
// Repeats that bounce between left and right, each `amount` times as strong as the one before.
void Echo(Audio& audio, double seconds, double amount);
// Ducks at the start of every period and swells back, as if making room for a kick drum.
void Pump(Audio& audio, double periodSeconds, double depth);
void Limit(Audio& audio, double ceilingDecibels);
void FadeOut(Audio& audio, double seconds);

}  // namespace songs
