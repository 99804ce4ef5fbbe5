/*
 * Splits a typed line into words and runs the first command whose name and argument count both
 * fit. If none fits, the usage of every command of that name is returned instead, or a note that
 * it is unknown.
 */
#include "framework/devtools/ConsoleCommands.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace {

bool IsNamed(const ConsoleCommands::Command& command, std::string_view name) {
  return Strings::ToLower(command.name) == Strings::ToLower(name);
}

}  // namespace

std::string ConsoleCommands::Run(std::string_view line) const {
  Arguments words = Strings::Split(line, ' ');
  // Repeated blanks yield empty words, which would otherwise count as arguments.
  std::erase(words, "");
  if (words.empty()) return {};
  const Arguments arguments(words.begin() + 1, words.end());
  for (const Command& command : commands_) {
    // The count picks between commands of one name, so `run` can rely on having all its
    // parameters.
    if (IsNamed(command, words[0]) && command.parameters.size() == arguments.size())
      return command.run(arguments);
  }
  return Help(words[0]);
}

std::string ConsoleCommands::Help(std::string_view name) const {
  std::vector<std::string> lines;
  for (const Command& command : commands_) {
    if (!name.empty() && !IsNamed(command, name)) continue;
    std::string usage = command.name;
    for (const std::string& parameter : command.parameters) usage += " <" + parameter + ">";
    lines.push_back(usage + ": " + command.help);
  }
  return lines.empty() ? fmt::format("Unknown command: {}", name) : Strings::Join(lines, "\n");
}
