// wait, hitch, until, calendar, pause and resume.

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/JsonValue.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "playtest/Commands.h"

namespace {

constexpr double kDefaultPatience = 30;
constexpr double kNumberTolerance = 1e-4;

// An array matches if one of its items does, so an empty one does not. Strings are compared whole
// or in part, numbers within the tolerance: 0.5 matches 0.50001. A value of another kind, such as
// null, does not match.
bool Matches(const JsonValue& value, const std::string& wanted, bool partly) {
  if (value.IsArray()) {
    return std::ranges::any_of(value.Items(),
                               [&](const JsonValue& item) { return Matches(item, wanted, partly); });
  }
  if (value.IsString())
    return partly ? value.AsString().find(wanted) != std::string::npos : value.AsString() == wanted;
  const auto number = ParseDouble(wanted);
  return value.IsNumber() && number && std::abs(value.AsDouble() - *number) < kNumberTolerance;
}

void RunUntil(Playtest& playtest, Arguments arguments) {
  double patience = kDefaultPatience;
  // A number at the end is the patience only if a field and a value come before it. `until score
  // 5` waits for 5, and `until score 5 10` waits for it for 10 seconds. Text that ends in a number
  // needs quotes: `until texts Level 5` looks for "Level" for 5 seconds.
  if (arguments.words.size() > 2 && ParseDouble(arguments.words.back())) {
    patience = arguments.Number(arguments.words.size() - 1);
    arguments.words.pop_back();
  }
  const std::string field = arguments.Word(0), wanted = arguments.Rest(1);
  // Slightly early, so that rounding in the added-up frame times does not cost one more frame.
  const double deadline = Time::RealNow() + patience - Time::kTolerance;
  // A clock passes a value rather than showing it.
  const auto moment = field == "time" || field == "clock" ? ParseDouble(wanted) : std::nullopt;

  JsonValue value = playtest.Read(field);
  // Tested before the first frame, so what already holds takes no time. Button names have to match
  // whole, other texts only in part.
  while (!Matches(value, wanted, field != "buttons")) {
    if (Time::RealNow() >= deadline) throw PlaytestFailure(field + " is still " + value.Text());
    playtest.Frame();
    const double before = std::exchange(value, playtest.Read(field)).AsDouble();
    // A frame may step over the wanted value: from 0.99 to 1.007 neither end matches 1, but 1 lies
    // between them. A clock that was past the value from the start does not stop here.
    if (moment && before <= *moment && *moment <= value.AsDouble()) return;
  }
}

double Span(const Arguments& arguments) {
  const double seconds = arguments.Number(0);
  if (seconds < 0) throw PlaytestFailure("time does not run backwards");
  return seconds;
}

// As a player does who sets the device's date; no time passes.
void MoveCalendar(double hours) {
  // Throws std::bad_cast if the source of time is not the virtual one.
  auto& clock = dynamic_cast<VirtualTimeSource&>(*Time::Source());
  // Counts from the present date and keeps the time zone. Hours may be negative or broken: 0.5
  // becomes 1800 seconds.
  clock.SetCalendar(Time::LocalNow() + std::chrono::seconds(std::lround(hours * 3600)), clock.ZoneOffset());
}

}  // namespace

void AddTimeCommands(Playtest& playtest) {
  playtest.AddField("time", [] { return Time::RealNow(); });
  playtest.AddCommand("wait", [&](const Arguments& arguments) { playtest.Wait(Span(arguments)); });
  // The whole span is one single frame here, while `wait` divides it into frames of the usual
  // length.
  playtest.AddCommand("hitch", [&](const Arguments& arguments) { playtest.Frame(Span(arguments)); });
  playtest.AddCommand("until", [&](const Arguments& arguments) { RunUntil(playtest, arguments); });
  playtest.AddCommand("calendar", [&](const Arguments& arguments) {
    MoveCalendar(arguments.Number(0));
    playtest.Frame();
  });
  for (const bool paused : {true, false}) {
    playtest.AddCommand(paused ? "pause" : "resume", [&playtest, paused](const Arguments&) {
      Engine::Current().SetPaused(paused);
      playtest.Frame();
    });
  }
}
