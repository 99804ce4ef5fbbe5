/*
 * Parses numbers strictly and formats them by styles read at run time. A FormatArgument holds its
 * default text and, for numbers, the value; Text uses the value when the style parses and falls
 * back to the default text otherwise. FormatList copies a format from left to right and has Fill
 * replace each placeholder through that same Text. Patterns and letter styles both become a
 * NumberStyle, so they share one routine for rounding and grouping.
 */
#include "engine/core/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Strings.h"

namespace {

constexpr int kFloatDigits = 7, kDoubleDigits = 15;
constexpr int kMostStyleDigits = 30;

// "0.##" gives 1 whole digit and 0 to 2 decimals; "#.0" asks for no whole digit, so 0.5 reads
// ".5".
struct NumberStyle {
  int leastWholeDigits = 1;
  int leastDecimals = 0, mostDecimals = 0;
  bool grouped = false;
};

template <class T>
std::optional<T> ParseNumber(std::string_view padded) {
  const std::string text = Strings::Trim(padded);
  // from_chars takes no plus sign, so one is skipped, except before a minus, where "+-5" must
  // fail.
  const bool plus = text.starts_with('+') && !text.starts_with("+-");
  const char* end = text.data() + text.size();
  T value{};
  const auto [stop, error] = std::from_chars(text.data() + plus, end, value);
  // Trailing characters fail as well, and isfinite turns away the "inf" and "nan" that from_chars
  // accepts.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string GeneralText(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero would otherwise print as "-0".
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

std::optional<NumberStyle> ParseStyle(std::string_view style) {
  if (style.empty() || style.size() > kMostStyleDigits) return std::nullopt;
  if (style.find_first_not_of("0#,.") == style.npos) {
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
    return NumberStyle{int(std::ranges::count(whole, '0')), int(std::ranges::count(decimals, '0')),
                       int(decimals.size()), Strings::Contains(whole, ",")};
  }
  const int letter = std::toupper(static_cast<unsigned char>(style[0]));
  // A bare "D" means one digit and a bare "F" or "N" two decimals. A count that does not parse
  // becomes -1 and is refused.
  const int count = style.size() == 1 ? (letter == 'D' ? 1 : 2) : ParseInt(style.substr(1)).value_or(-1);
  if (count < 0 || count > kMostStyleDigits) return std::nullopt;
  if (letter == 'D') return NumberStyle{std::max(count, 1)};
  if (letter == 'F' || letter == 'N') return NumberStyle{1, count, count, letter == 'N'};
  return std::nullopt;
}

std::string StyledText(long double value, const NumberStyle& style) {
  // 2.675 is stored as slightly less, and must still round up.
  constexpr long double kNudge = 1 + 2e-16L;
  // Whole numbers skip the nudge, which would shift a large 64-bit integer by many units.
  const long double magnitude = std::abs(value) * (value == std::trunc(value) ? 1 : kNudge);
  const long double scaled = std::round(magnitude * std::pow(10.0L, style.mostDecimals));
  // The extra digit of width keeps a whole part: 0.05 with two decimals is scaled to 5, printed as
  // "005" and split into "0" and "05".
  const std::string digits = fmt::format("{:0{}.0f}", scaled, style.mostDecimals + 1);

  std::string whole = digits.substr(0, digits.size() - style.mostDecimals);
  std::string decimals = digits.substr(whole.size());
  while (std::ssize(decimals) > style.leastDecimals && decimals.ends_with('0')) decimals.pop_back();
  if (whole == "0") whole.clear();
  whole.insert(0, std::max<std::ptrdiff_t>(style.leastWholeDigits - std::ssize(whole), 0), '0');
  // From the right, 1234567 becomes 1234,567 and then 1,234,567.
  for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");
  // A value that rounds to zero loses its sign: -0.001 as "F2" is "0.00".
  return (value < 0 && scaled != 0 ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::optional<std::string> Fill(std::string_view placeholder,
                                std::initializer_list<FormatArgument> arguments) {
  const std::string_view number = placeholder.substr(0, placeholder.find(':'));
  const int index = ParseInt(number).value_or(-1);
  if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;
  // Without a colon the style is empty and gives the default text; min keeps substr from throwing
  // at the end.
  return arguments.begin()[index].Text(placeholder.substr(std::min(number.size() + 1, placeholder.size())));
}

}  // namespace

std::string ToText(float value) { return GeneralText(value, kFloatDigits); }
std::string ToText(double value) { return GeneralText(value, kDoubleDigits); }

std::string FormatNumber(double value, std::string_view style) { return FormatArgument(value).Text(style); }

// A float counts as the decimal that it prints as.
FormatArgument::FormatArgument(float value)
    : text_(ToText(value)), number_(ParseDouble(fmt::to_string(value)).value_or(value)) {}

std::string FormatArgument::Text(std::string_view style) const {
  const auto parsed = ParseStyle(style);
  return parsed && number_ && std::isfinite(*number_) ? StyledText(*number_, *parsed) : text_;
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  std::string text;
  while (!format.empty()) {
    if (format.starts_with("{{") || format.starts_with("}}")) {
      // Drops one brace of the pair; the other is copied below.
      format.remove_prefix(1);
    } else if (format.starts_with('{')) {
      // Another opening brace before the closing one makes this brace plain text, so "{a{0}" still
      // fills the "{0}".
      const std::size_t end = format.find_first_of("{}", 1);
      const bool closed = end != format.npos && format[end] == '}';
      if (const auto filled = closed ? Fill(format.substr(1, end - 1), arguments) : std::nullopt) {
        text += *filled;
        format.remove_prefix(end + 1);
        continue;
      }
    }
    text += format.front();
    format.remove_prefix(1);
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = Strings::ToLower(Strings::Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}
