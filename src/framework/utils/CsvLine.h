// Writes the rows of the comma-separated files that the developer tools produce.
#pragma once

#include <string>
#include <vector>

/// Ends with a line feed. A field that holds a comma, a semicolon, a line feed or a quote stands in double
/// quotes, and its own quotes are doubled.
std::string CsvLine(std::vector<std::string> fields);
