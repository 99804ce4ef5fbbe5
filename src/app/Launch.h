// Starts the game in the running engine.
#pragma once

#include <string>

inline constexpr const char* kFirstScene = "Menu";

/// Registers every scene and loads that one. False when there is none of the name.
bool Launch(const std::string& sceneName = kFirstScene);
