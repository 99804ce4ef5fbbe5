// Writes the rows of the comma-separated files that the developer tools produce.
#pragma once

#include <string>
#include <vector>

/// Ends with a line feed. A field that holds a comma, a semicolon or a line feed stands in double quotes.
std::string CsvLine(std::vector<std::string> fields);
