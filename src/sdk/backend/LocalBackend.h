// The stand-in for the cloud backend: its five functions over one SQLite file. It knows only the players who
// have logged in.
#pragma once

#include <filesystem>

#include "engine/net/WebMessages.h"

namespace LocalBackend {

inline constexpr const char* kAddress = "local://backend/";

/// Answers ".../functions/<name>", on one thread at a time. The file is opened at the first call.
WebHandler Handler(std::filesystem::path file);
/// Answers at kAddress from now on.
void Serve();

}  // namespace LocalBackend
