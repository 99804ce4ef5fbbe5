// What `show` needs for the song offer, the song suggestion and the mode selection.
#pragma once

#include "framework/GUI.h"

/// Gives a player who gets no offer that of three songs.
GUIParams SongOfferSample();
/// Adds a play record for a song of its own.
GUIParams ModeSelectionSample();
void GiveSuggestionARanking();
