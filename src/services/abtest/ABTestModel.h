// One A/B test, as the remote list gives it and as the player's own is stored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"

class JsonFields;

namespace RUverevave::ABTest {

enum class ABTestState { NONE, STOP, RUN, FOCUS };

class ABTestModel {
 public:
  std::string abName;
  std::vector<std::string> listOptName, listOptData;
  /// The share of new players who are placed in this test.
  int percentUser = 10;
  /// The name of an ABTestState.
  std::string state = "FOCUS";
  /// The player's option or, for a test in focus, everybody's.
  int focusOpIdx = -1;
  /// Texts that contain country codes; `include` may also be "all".
  std::string include, exclude;

  ABTestState GetState() const;
  bool IsMeantFor(const std::string& countryCode) const;
  // Those of the option `focusOpIdx`, if the list has one.
  std::optional<std::string> OptionName() const;
  std::optional<std::string> OptionData() const;
  void Fields(JsonFields& f);

  template <class T>
  static T ToEnum(const std::string& text, T fallback) {
    const auto member = EnumFromName<T>(text);
    if (!member) Log::Warning("{} undefined", text);
    return member.value_or(fallback);
  }

 private:
  mutable ABTestState cachedState_ = ABTestState::NONE;
};

struct ListABTestModel {
  std::vector<std::shared_ptr<ABTestModel>> listABTest;

  void Fields(JsonFields& f);
};

}  // namespace RUverevave::ABTest
