// Spans of time as text, the calendar, and a log that is silent unless forced.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/TimeSource.h"

enum class TIME_FORMAT {
  FULL,
  FULL_WITH_STRING,
  SHORT,
  SHORT_WITH_STRING,
  SHORT_WITH_FULL_STRING,
  DAY,
  IF_SHORT_THEN_MORE_DETAILS,
  DAY_HOUR_THEN_MORE_DETAILS,
  NONE,
};

struct MyTimeTexts {
  static constexpr int SECONDS_DAY = 86400;
  static inline bool isDebugBuild = false;

  static std::string getTwoDigits(std::int64_t value);
  /// "1 hour 2 mins 1 sec"
  static std::string ConvertSecondToStringFull(std::int64_t seconds);
  /// "1H 2M ", with at most two parts.
  static std::string ConvertSecondToStringShort(int seconds);
  static std::string ConvertSecondToString(double seconds, TIME_FORMAT format);
  /// "1 days 01:02:03"
  static std::string ConvertTimeToStringDay(int seconds);

  /// Empty outside 1 to 12.
  static std::string GetNameStringEng(int month);
  /// Made of the time of day.
  static std::string GenerateRandomPLayerName();
  static std::int64_t ConvertToUnixTimestamp(LocalTime date);
  static std::int64_t GetTimeNow();

  static void debug(std::string_view message, bool force = false);
  static void debugWarning(std::string_view message, bool force = false);
  static void debugError(std::string_view message, bool force = false);
};
