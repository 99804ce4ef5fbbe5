// Dates and times as text and back. In a pattern "yyyy", "MM", "dd", "HH", "mm", "ss" and "fff" stand for
// that many digits of the year, month, day, hour, minute, second and millisecond; the rest stands for itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSource.h"

inline constexpr std::string_view kIsoTimePattern = "yyyy-MM-ddTHH:mm:ss";

std::string FormatTime(LocalTime time, std::string_view pattern = kIsoTimePattern);
std::string FormatTime(UtcTime time, std::string_view pattern = kIsoTimePattern);
/// Nothing unless the whole text fits the pattern and names a moment that exists.
std::optional<LocalTime> ParseTime(std::string_view text, std::string_view pattern = kIsoTimePattern);
