// Numbers as text and back, the same in every locale, and formats that are known only at run time.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

/// Up to 7 significant digits of a float and 15 of a double: "0.1", "3", "1E+07", "NaN", "Infinity".
std::string ToText(float value);
std::string ToText(double value);
/// A bool reads "True" or "False".
template <std::integral T>
std::string ToText(T value) {
  if constexpr (std::same_as<T, bool>) return value ? "True" : "False";
  return std::to_string(value);
}

/// `style` is a pattern of digits ("00", "0.0", "0.##", "#,##0") or a letter and a count: "F2" (decimals),
/// "N0" (decimals, with thousands separators), "D3" (least digits). Halves round away from zero. Any other
/// style gives the default text.
std::string FormatNumber(double value, std::string_view style);

class FormatArgument {
 public:
  FormatArgument(std::string text) : text_(std::move(text)) {}
  FormatArgument(std::string_view text) : text_(text) {}
  FormatArgument(const char* text) : text_(text) {}
  FormatArgument(bool value) : text_(ToText(value)) {}
  FormatArgument(float value);
  FormatArgument(double value) : text_(ToText(value)), number_(value) {}
  template <std::integral T>
  FormatArgument(T value) : text_(ToText(value)), number_(value) {}

  std::string Text(std::string_view style) const;

 private:
  std::string text_;
  std::optional<long double> number_;  // wide enough for every 64-bit integer
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}" and "{1:style}"; "{{" and "}}" are braces. A placeholder that is malformed or has no argument
/// stays as it is written, so the format may come from a downloaded table.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  return FormatList(format, {FormatArgument(arguments)...});
}

// The whole text must be one finite decimal number that fits, with an optional sign and white space around.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);
