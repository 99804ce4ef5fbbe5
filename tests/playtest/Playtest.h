// Plays the running game by commands, one a line, on the virtual clock.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"

class JsonValue;

/// A command could not be done.
struct PlaytestFailure : std::runtime_error {
  using runtime_error::runtime_error;
};

/// The words after a command's name. Double quotes make one word of several.
struct Arguments {
  const std::string& Word(std::size_t index) const;
  double Number(std::size_t index) const;
  /// The words from that one on, as one text.
  std::string Rest(std::size_t index = 0) const;

  std::vector<std::string> words;
};

class Playtest : public Tracked {
 public:
  using Command = std::function<void(const Arguments&)>;
  using Field = std::function<JsonValue()>;

  explicit Playtest(std::ostream& output, int framesPerSecond = 60);

  /// Skips empty lines and those that begin with #. Throws PlaytestFailure, also when the game logs an
  /// exception.
  void Run(std::string_view script);
  /// Finishes what lasts to the end of the input, such as a recording.
  void Finish();

  void Frame() { Frame(frameSeconds_); }
  void Frame(double seconds);
  void Wait(double seconds);
  JsonValue Read(const std::string& field) const;
  JsonValue State() const;
  void Print(std::string_view line);

  // For the groups of commands.
  void AddCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }
  void AddField(std::string name, Field field) { fields_.emplace_back(std::move(name), std::move(field)); }
  void AtFinish(std::function<void()> action) { atFinish_.push_back(std::move(action)); }
  Event<> beforeFrame;

 private:
  void RunLine(const std::string& line);

  std::ostream& output_;
  double frameSeconds_;
  std::map<std::string, Command> commands_;
  std::vector<std::pair<std::string, Field>> fields_;
  std::vector<std::function<void()>> atFinish_;
  std::string exception_;
};
