// Reads comma-separated text whose fields may be quoted.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace RUverevave::CSVReader {

using ReadLineDelegate = std::function<void(int lineIndex, const std::vector<std::string>& fields)>;

void LoadFromString(std::string_view text, const ReadLineDelegate& onLine);

}  // namespace RUverevave::CSVReader
