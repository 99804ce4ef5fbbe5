// Unpacks zip archives that came from outside.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace Archive {

inline constexpr std::uint64_t kMostUnpackedBytes = 256 << 20;

/// `name` is a relative path that stays inside whatever folder it is joined to.
using FileVisitor = std::function<Result<>(const std::string& name, std::string_view content)>;

/// Hands over each file in turn, and stops at the first damaged one. Links and names that lead out of the
/// folder are left out and reported as a failure at the end. An archive over the limit gives no file at all.
Result<> Read(std::string_view bytes, const FileVisitor& visit, std::uint64_t limit = kMostUnpackedBytes);

/// Writes the files below `folder`. Those before a failure stay.
Result<> Unpack(std::string_view bytes, const std::filesystem::path& folder);

}  // namespace Archive
