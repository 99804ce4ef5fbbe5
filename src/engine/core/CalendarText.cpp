/*
 * Both directions walk the pattern from left to right and ask LeadingField whether a field starts
 * at each place. ParseTime reads leniently, then formats the time it got and accepts it only if
 * the same text comes out, so the two must stay exact opposites.
 */
#include "engine/core/CalendarText.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/NumberText.h"

using namespace std::chrono;

namespace {

constexpr std::array<std::string_view, 7> kFields{"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};
using FieldValues = std::array<long, kFields.size()>;

// The field with which the pattern starts, or the number of fields.
std::size_t LeadingField(std::string_view pattern) {
  const auto leads = [&](std::string_view field) { return pattern.starts_with(field); };
  return std::find_if(kFields.begin(), kFields.end(), leads) - kFields.begin();
}

}  // namespace

std::string FormatTime(LocalTime time, std::string_view pattern) {
  // Rounds down even before 1970, where a plain cast would round towards zero and make the clock
  // negative.
  const auto midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  const FieldValues values{int(date.year()),          unsigned(date.month()),  unsigned(date.day()),
                           clock.hours().count(),     clock.minutes().count(), clock.seconds().count(),
                           clock.subseconds().count()};
  std::string text;
  while (!pattern.empty()) {
    const std::size_t field = LeadingField(pattern);
    const std::size_t width = field < kFields.size() ? kFields[field].size() : 1;
    // The field's own length is the least width, so March comes out as "03" under "MM".
    text += field < kFields.size() ? fmt::format("{:0{}}", values[field], width) : std::string(1, pattern[0]);
    pattern.remove_prefix(width);
  }
  return text;
}

std::string FormatTime(UtcTime time, std::string_view pattern) {
  return FormatTime(LocalTime(time.time_since_epoch()), pattern);
}

std::optional<LocalTime> ParseTime(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return std::nullopt;
  // Fields the pattern lacks keep these values: "HH:mm" gives a time on 1 January 1970.
  FieldValues values{1970, 1, 1};
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const std::size_t field = LeadingField(pattern.substr(at));
    if (field == kFields.size()) continue;
    values[field] = ParseInt(text.substr(at, kFields[field].size())).value_or(0);
    // The loop adds the last 1 itself.
    at += kFields[field].size() - 1;
  }
  const auto [y, m, d, hour, minute, second, millisecond] = values;
  const year_month_day date{year(int(y)), month(unsigned(m)), day(unsigned(d))};
  // Month 13 and 30 February end here; local_days needs a valid month to give a defined result.
  if (!date.ok()) return std::nullopt;
  const LocalTime time =
      local_days(date) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
  // Stray characters and fields out of range do not come back as they were.
  if (FormatTime(time, pattern) != text) return std::nullopt;
  return time;
}
