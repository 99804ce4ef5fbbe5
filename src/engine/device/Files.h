// Reading and writing whole files, and keeping names from outside within a folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

/// Bytes travel in strings.
Result<std::string> ReadFile(const std::filesystem::path& path);

/// Makes missing folders. Whatever happens, the file holds its old or its whole new content.
Result<> WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// `folder / name`, or nothing when the name is empty or absolute, or leads out of the folder.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);

/// The folder of the running program.
std::filesystem::path ProgramFolder();
