// The developer console's commands: registers them, explains them and runs a typed line.
#pragma once

#include <functional>
#include <string>
#include <vector>

class ConsoleCommands {
 public:
  using Arguments = std::vector<std::string>;

  struct Command {
    std::string name;
    /// Their names, for the help. Commands of one name differ in how many they take.
    Arguments parameters;
    std::string help;
    /// Returns what the console prints.
    std::function<std::string(const Arguments&)> run;
  };

  void Add(Command command) { commands_.push_back(std::move(command)); }
  /// The line is a name, in any case, and its arguments, with blanks between.
  std::string Run(std::string_view line) const;
  /// Without a name, of all commands.
  std::string Help(std::string_view name = {}) const;

 private:
  std::vector<Command> commands_;
};
