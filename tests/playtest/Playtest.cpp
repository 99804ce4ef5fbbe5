/*
 * Runs a script line by line: the first word is looked up in a table of commands, and the rest
 * become its arguments. The constructor fills that table and the list of state fields from the
 * groups of commands. Commands let time pass through Frame, which raises beforeFrame, steps the
 * engine and throws if the game has logged an exception. What has to wait for the end is kept
 * until Finish.
 */
#include "playtest/Playtest.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "playtest/Commands.h"

const std::string& Arguments::Word(std::size_t index) const {
  if (index >= words.size()) throw PlaytestFailure("an argument is missing");
  return words[index];
}

double Arguments::Number(std::size_t index) const {
  const std::string& word = Word(index);
  char* end = nullptr;
  const double number = std::strtod(word.c_str(), &end);
  // The whole word has to be a number: "12s" stops at the s and is refused, and so is "inf", which
  // strtod itself accepts.
  if (word.empty() || *end != '\0' || !std::isfinite(number))
    throw PlaytestFailure(word + " is not a number");
  return number;
}

std::string Arguments::Rest(std::size_t index) const {
  // Word throws if there is nothing at the index. The words are joined by single spaces, so wider
  // gaps survive only within quotes.
  std::string text = Word(index);
  while (++index < words.size()) text += " " + words[index];
  return text;
}

Playtest::Playtest(std::ostream& output, int framesPerSecond)
    : output_(output), frameSeconds_(1.0 / framesPerSecond) {
  Log::OnLine().Connect(*this, [this](LogLevel level, const std::string& line) {
    // Keeps the first exception until a frame throws and clears it; those logged in between are
    // dropped.
    if (level == LogLevel::Exception && exception_.empty()) exception_ = line;
  });
  AddTimeCommands(*this);
  AddScreenCommands(*this);
  AddTouchCommands(*this);
  AddOutputCommands(*this);
  AddGameCommands(*this);
  AddContentCommands(*this);
  AddMonkeyCommand(*this);
}

void Playtest::Run(std::string_view script) {
  std::istringstream lines{std::string(script)};
  for (std::string line; std::getline(lines, line);) {
    try {
      RunLine(line);
    } catch (const std::exception& failure) {
      // The line goes in front of the message, also when a command runs a script itself: "monkey
      // 100: action 7: calendar 25: ..." leads from the outer line to the inner one.
      throw PlaytestFailure(fmt::format("{}: {}", line, failure.what()));
    }
  }
}

void Playtest::RunLine(const std::string& line) {
  std::istringstream stream(line);
  std::string name;
  if (!(stream >> name) || name.starts_with('#')) return;
  Arguments arguments;
  for (std::string word; stream >> std::quoted(word);) arguments.words.push_back(word);

  const auto command = commands_.find(name);
  if (command == commands_.end()) throw PlaytestFailure("there is no such command");
  command->second(arguments);
}

void Playtest::Finish() {
  // The list is emptied before the actions run, so a second call does not repeat them.
  for (const auto& action : std::exchange(atFinish_, {})) action();
}

void Playtest::Frame(double seconds) {
  beforeFrame.Raise();
  Engine::Current().Step(seconds);
  if (!exception_.empty()) throw PlaytestFailure("the game threw: " + std::exchange(exception_, {}));
}

void Playtest::Wait(double seconds) {
  // Rounds to whole frames: at 60 a second, 0.5 seconds are 30 frames and 0.005 seconds are none.
  for (long frames = std::lround(seconds / frameSeconds_); frames > 0; --frames) Frame();
}

JsonValue Playtest::Read(const std::string& field) const {
  for (const auto& [name, read] : fields_) {
    if (name == field) return read();
  }
  throw PlaytestFailure("there is no field " + field);
}

JsonValue Playtest::State() const {
  JsonValue state = JsonValue::Object{};
  for (const auto& [name, read] : fields_) state.Set(name, read());
  return state;
}

void Playtest::Print(std::string_view line) { output_ << line << '\n' << std::flush; }
