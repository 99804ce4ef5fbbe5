// The member names of a scoped enumeration whose values lie from 0 to 63, taken from the compiler.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace enum_names {

inline constexpr int kValueCount = 64;

template <auto kValue>
constexpr std::string_view NameOf() {
  // Ends in "kValue = Type::member]", or in "kValue = (Type)7]" when no member has the value.
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum>
inline constexpr auto kNames = []<int... kValues>(std::integer_sequence<int, kValues...>) {
  return std::array{NameOf<Enum(kValues)>()...};
}(std::make_integer_sequence<int, kValueCount>());

}  // namespace enum_names

/// The member's name, or the number where no member has that value.
template <class Enum>
std::string EnumName(Enum value) {
  const int number = int(value);
  const bool isNamed =
      number >= 0 && number < enum_names::kValueCount && !enum_names::kNames<Enum>[number].empty();
  return isNamed ? std::string(enum_names::kNames<Enum>[number]) : std::to_string(number);
}

/// The member of exactly that name.
template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  for (int number = 0; number < enum_names::kValueCount && !name.empty(); ++number) {
    if (enum_names::kNames<Enum>[number] == name) return Enum(number);
  }
  return std::nullopt;
}
