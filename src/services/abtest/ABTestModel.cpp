/*
 * Holds the rules of a single test: its state, the countries it is for, and the name and data of
 * its selected option. The same field list serves the remote list and the player's stored test.
 */
#include "services/abtest/ABTestModel.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace RUverevave::ABTest {
namespace {

using Strings::Contains;

// An index outside the list, such as the initial -1, gives nothing. The data list may therefore be
// shorter than the name list.
std::optional<std::string> EntryAt(const std::vector<std::string>& list, int index) {
  if (index < 0 || index >= std::ssize(list)) return std::nullopt;
  return list[index];
}

}  // namespace

ABTestState ABTestModel::GetState() const {
  // NONE means not parsed yet. Unknown text becomes STOP, and the cached result spares a warning
  // on each call; changing `state` afterwards has no effect.
  if (cachedState_ == ABTestState::NONE) cachedState_ = ToEnum(state, ABTestState::STOP);
  return cachedState_;
}

bool ABTestModel::IsMeantFor(const std::string& countryCode) const {
  // Exclusion wins: with include "all" and exclude "VN", VN is refused and US accepted. An empty
  // `include` admits nobody.
  if (include.empty() || (!exclude.empty() && Contains(exclude, countryCode))) return false;
  return Contains(include, countryCode) || Contains(Strings::ToLower(include), "all");
}

std::optional<std::string> ABTestModel::OptionName() const { return EntryAt(listOptName, focusOpIdx); }

std::optional<std::string> ABTestModel::OptionData() const { return EntryAt(listOptData, focusOpIdx); }

void ABTestModel::Fields(JsonFields& f) {
  f("abName", abName);
  f("listOptName", listOptName);
  f("listOptData", listOptData);
  f("percentUser", percentUser);
  f("state", state);
  f("focusOpIdx", focusOpIdx);
  f("include", include);
  f("exclude", exclude);
}

void ListABTestModel::Fields(JsonFields& f) { f("listABTest", listABTest); }

}  // namespace RUverevave::ABTest
