// Remembers the lines that are logged while it lives.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

class LogCapture : public Tracked {
 public:
  LogCapture() {
    Log::OnLine().Connect(*this, [this](LogLevel level, const std::string& line) {
      lines.push_back(line);
      if (level == LogLevel::Error) errors.push_back(line);
      if (level == LogLevel::Exception) exceptions.push_back(line);
    });
  }

  /// The number of lines that contain the text.
  long Count(std::string_view text) const {
    return std::ranges::count_if(lines,
                                 [&](const std::string& line) { return line.find(text) != line.npos; });
  }
  bool Has(std::string_view text) const { return Count(text) > 0; }

  std::vector<std::string> lines, errors, exceptions;
};
