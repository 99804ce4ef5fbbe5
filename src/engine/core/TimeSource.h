// Where time comes from: the system, or a virtual clock that tests move by hand. Any thread may read it.
#pragma once

#include <atomic>
#include <chrono>

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  /// Seconds since launch; never runs backwards.
  virtual double Seconds() const = 0;
  virtual UtcTime Calendar() const = 0;
  /// Local time minus UTC.
  virtual std::chrono::seconds ZoneOffset() const = 0;
};

class SystemTimeSource final : public TimeSource {
 public:
  double Seconds() const override;
  UtcTime Calendar() const override;
  std::chrono::seconds ZoneOffset() const override;

 private:
  std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
};

class VirtualTimeSource final : public TimeSource {
 public:
  VirtualTimeSource();

  void Advance(double seconds) { seconds_ = seconds_ + seconds; }
  /// Moves the calendar alone, as a player does who sets the device's date.
  void SetCalendar(LocalTime now, std::chrono::seconds zoneOffset = {});

  double Seconds() const override { return seconds_; }
  UtcTime Calendar() const override { return calendarAtLaunch_.load() + Elapsed(); }
  std::chrono::seconds ZoneOffset() const override { return zoneOffset_; }

 private:
  std::chrono::milliseconds Elapsed() const;

  std::atomic<double> seconds_ = 0;
  std::atomic<UtcTime> calendarAtLaunch_;
  std::atomic<std::chrono::seconds> zoneOffset_;
};
