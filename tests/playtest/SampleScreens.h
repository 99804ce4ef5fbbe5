// What the command `show` passes to each screen.
#pragma once

#include "framework/GUI.h"

/// Also sets up whatever else the screen reads, such as the song in play.
GUIParams SampleParameters(int screen);
/// Gives a screen that has just been opened what it would otherwise wait for.
void CompleteSample(int screen);
