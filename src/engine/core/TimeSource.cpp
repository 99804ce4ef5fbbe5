/*
 * Counts seconds from a steady clock or a hand-moved value, and keeps the calendar apart, so that
 * a changed date does not disturb the count.
 */
#include "engine/core/TimeSource.h"

#include <ctime>

using namespace std::chrono;

double SystemTimeSource::Seconds() const { return duration<double>(steady_clock::now() - launch_).count(); }

UtcTime SystemTimeSource::Calendar() const { return floor<milliseconds>(system_clock::now()); }

seconds SystemTimeSource::ZoneOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return seconds(local.tm_gmtoff);
}

VirtualTimeSource::VirtualTimeSource() { SetCalendar(local_days(2027y / March / 10) + 12h); }

void VirtualTimeSource::SetCalendar(LocalTime now, seconds zoneOffset) {
  zoneOffset_ = zoneOffset;
  // Calendar() adds the elapsed time back: 12:00 set at zone +1 h after 10 s is stored as 10:59:50
  // and reads 11:00:00 UTC.
  calendarAtLaunch_ = UtcTime(now.time_since_epoch() - zoneOffset - Elapsed());
}

milliseconds VirtualTimeSource::Elapsed() const {
  return round<milliseconds>(duration<double>(seconds_.load()));
}
