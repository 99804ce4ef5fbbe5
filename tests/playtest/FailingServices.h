// Outside services that fail at random: late, never, with an error, or with nonsense.
#pragma once

/// Call it before the game is launched.
void InstallFailingServices();

void InstallFailingAds();
void InstallFailingSignIn();
