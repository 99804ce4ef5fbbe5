/*
 * Spoils a document by chance. Text that parses as JSON is mostly rebuilt with some values swapped
 * for awkward ones, so that it gets past the parser and tries the code behind it. Other text, and
 * one JSON document in four, is cut short or has bytes overwritten. The choices come from the
 * caller's Dice.
 */
#include "playtest/Damage.h"

#include <algorithm>

#include "engine/core/JsonValue.h"
#include "playtest/Dice.h"

namespace {

constexpr int kValuesPerDamaged = 8;

// Three times in four the value keeps its kind: a bool is flipped, a string gives another string
// and an array holds one number. Numbers, nulls and objects become a number. Otherwise the kind
// itself is left to chance.
JsonValue AwkwardValue(const JsonValue& sound, Dice& dice) {
  // Includes both ends of the signed 32-bit and 64-bit ranges, and 3e38, which is close to the
  // largest float.
  static constexpr const char* kNumbers[] = {
      "0",    "-1",  "7", "1000", "2147483647", "-2147483648", "9223372036854775807", "-9223372036854775808",
      "3e38", "-0.5"};
  static constexpr const char* kTexts[] = {"",      "-1",      ",",          "2147483647,-2147483648",
                                           "../..", "{0} {9}", "<color=red>"};
  static constexpr const char* kOthers[] = {"null", "true", "[]", "[null]", "{}", "\"text\"", "1"};
  if (dice.OneIn(4)) return *JsonValue::Parse(dice.Pick(kOthers));
  if (sound.IsBool()) return !sound.AsBool();
  if (sound.IsString()) return dice.Pick(kTexts);
  const JsonValue number = *JsonValue::Parse(dice.Pick(kNumbers));
  return sound.IsArray() ? JsonValue::Array{number} : number;
}

JsonValue WithAwkwardValues(const JsonValue& value, Dice& dice) {
  const auto damage = [&dice](JsonValue& part) {
    // A part is either replaced whole or searched further, so nothing inside a replaced part is
    // visited. The outermost value is never replaced, and a document that is a single number or
    // string comes back as it was.
    part = dice.OneIn(kValuesPerDamaged) ? AwkwardValue(part, dice) : WithAwkwardValues(part, dice);
  };
  if (value.IsArray()) {
    JsonValue::Array items = value.Items();
    std::ranges::for_each(items, damage);
    return items;
  }
  if (value.IsObject()) {
    JsonValue::Object members = value.Members();
    std::ranges::for_each(members, damage, &JsonValue::Member::value);
    return members;
  }
  return value;
}

}  // namespace

std::string Damaged(std::string bytes, Dice& dice) {
  constexpr int kScratches = 4;
  // There is nothing to cut or scratch, and Below(0) would divide by zero, so the answer is a page
  // such as a network's sign-in might return.
  if (bytes.empty()) return "<html>Sign in to this network</html>";
  if (const auto json = JsonValue::Parse(bytes); json && !dice.OneIn(4))
    return WithAwkwardValues(*json, dice).Text();
  // Keeps between 0 and size - 1 bytes, so at least one is lost.
  if (dice.OneIn(2)) return bytes.substr(0, dice.Below(bytes.size()));
  for (int i = 0; i < kScratches; ++i) bytes[dice.Below(bytes.size())] = char(dice.Below(256));
  return bytes;
}
