// Starts the game in the running engine.
#pragma once

#include <string>

inline constexpr const char* kFirstScene = "Menu";

/// Registers every scene and loads that one. Throws when there is none of the name.
void Launch(const std::string& sceneName = kFirstScene);
