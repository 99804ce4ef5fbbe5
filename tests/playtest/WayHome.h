// Finds the way back to the menu as a player would: by touches, the back key and patience.
#pragma once

class Dice;
class Playtest;

/// Throws PlaytestFailure when the menu cannot be reached, or is reached and does not work.
void GoToMenu(Playtest& playtest, Dice& dice);
