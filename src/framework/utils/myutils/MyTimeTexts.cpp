#include "framework/utils/myutils/MyTimeTexts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/CalendarText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

struct Span {
  explicit Span(std::int64_t total) : hours(total / 3600), minutes(total % 3600 / 60), seconds(total % 60) {}

  std::int64_t Days() const { return hours / 24; }
  std::string DaysBegun() const { return std::to_string(Days() + (hours % 24 > 0 ? 1 : 0)); }
  std::string Clock(std::int64_t shownHours) const {
    return fmt::format("{}:{}:{}", MyTimeTexts::getTwoDigits(shownHours), MyTimeTexts::getTwoDigits(minutes),
                       MyTimeTexts::getTwoDigits(seconds));
  }
  std::string InMinutes(const char* afterMinutes, const char* afterSeconds) const {
    return MyTimeTexts::getTwoDigits(hours * 60 + minutes) + afterMinutes +
           MyTimeTexts::getTwoDigits(seconds) + afterSeconds;
  }

  std::int64_t hours, minutes, seconds;
};

std::string Counted(std::int64_t count, const char* one, const char* several) {
  return std::to_string(count) + (count > 1 ? several : one);
}

std::int64_t WholeSeconds(double seconds) {
  constexpr double kLongest = 1e18;
  return std::isnan(seconds) ? 0 : std::int64_t(std::clamp(seconds, -kLongest, kLongest));
}

std::int64_t SecondsSinceEpoch(UtcTime time) {
  return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

std::string MyTimeTexts::getTwoDigits(std::int64_t value) {
  return (value > 9 ? "" : "0") + std::to_string(value);
}

std::string MyTimeTexts::ConvertSecondToStringFull(std::int64_t seconds) {
  const Span span(seconds);
  std::string text;
  if (span.hours > 0) text += Counted(span.hours, " hour ", " hours ");
  if (span.minutes > 0) text += Counted(span.minutes, " min ", " mins ");
  if (span.seconds > 0) text += Counted(span.seconds, " sec", " secs ");
  return text;
}

std::string MyTimeTexts::ConvertSecondToStringShort(int seconds) {
  const Span span(seconds);
  std::string text;
  if (span.hours > 0) text += fmt::format("{}H ", span.hours);
  if (span.minutes > 0) text += fmt::format("{}M ", span.minutes);
  if (span.seconds > 0 && (span.hours == 0 || span.minutes == 0)) text += fmt::format("{}S", span.seconds);
  return text;
}

std::string MyTimeTexts::ConvertSecondToString(double seconds, TIME_FORMAT format) {
  const Span span(WholeSeconds(seconds));
  switch (format) {
    case TIME_FORMAT::SHORT: return span.InMinutes(":", "");
    case TIME_FORMAT::SHORT_WITH_STRING: return span.InMinutes(" min_short ", " sec_short");
    case TIME_FORMAT::IF_SHORT_THEN_MORE_DETAILS:
      if (span.Days() > 0) return span.DaysBegun() + " day";
      [[fallthrough]];
    case TIME_FORMAT::SHORT_WITH_FULL_STRING: return span.InMinutes(" min ", " sec");
    case TIME_FORMAT::DAY: return span.DaysBegun();
    case TIME_FORMAT::DAY_HOUR_THEN_MORE_DETAILS:
      if (span.Days() > 0)
        return Counted(span.Days(), " day ", " days ") + Counted(span.hours % 24, " hour", " hours");
      [[fallthrough]];
    default: return span.Clock(span.hours);
  }
}

std::string MyTimeTexts::ConvertTimeToStringDay(int seconds) {
  const Span span(seconds);
  const std::string clock = span.Clock(span.hours % 24);
  return span.Days() > 0 ? fmt::format("{} days {}", span.Days(), clock) : clock;
}

std::string MyTimeTexts::GetNameStringEng(int month) {
  static constexpr std::array kNames{"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
  return month >= 1 && month <= std::ssize(kNames) ? kNames[month - 1] : "";
}

std::string MyTimeTexts::GenerateRandomPLayerName() {
  const LocalTime now = Time::LocalNow();
  const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
  return fmt::format("P{}{}{}{}", time.hours().count(), time.minutes().count(), time.seconds().count(),
                     time.subseconds().count());
}

std::int64_t MyTimeTexts::ConvertToUnixTimestamp(LocalTime date) {
  const UtcTime universal(date.time_since_epoch() - Time::Source()->ZoneOffset());
  const std::int64_t seconds = SecondsSinceEpoch(universal);
  debug("origin " + FormatTime(UtcTime()));
  debug("date.ToUniversalTime() " + FormatTime(universal));
  debug("diff " + std::to_string(seconds));
  return seconds;
}

std::int64_t MyTimeTexts::GetTimeNow() { return SecondsSinceEpoch(Time::UtcNow()); }

void MyTimeTexts::debug(std::string_view message, bool force) {
  if (force || isDebugBuild) Log::Info(message);
}

void MyTimeTexts::debugWarning(std::string_view message, bool force) {
  if (force || isDebugBuild) Log::Warning(message);
}

void MyTimeTexts::debugError(std::string_view message, bool force) {
  if (force || isDebugBuild) Log::Error(message);
}
