// A song's difficulty.
#pragma once

enum class GameMode { Easy, Normal, Nightmare };
