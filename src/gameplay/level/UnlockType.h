// How a song or an animal is unlocked.
#pragma once

enum class UnlockType { NONE, FREE, UNLOCK_BY_COIN, UNLOCK_BY_ADS };
