/*
 * Decides which A/B test the player is in and answers which option applies. Initialize loads the
 * remote list once, drops the tests of other countries, and then either draws a test for a player
 * with nothing stored or takes up the stored one. The result is `curABTestModel`, which stays null
 * for a player without a test. The option and data queries read it together with the list, so
 * SetCountryCode has to come before Initialize and the queries after it.
 */
#include "services/abtest/ABTestManagerBase.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "sdk/Sdk.h"
#include "sdk/cloud/RemoteConfig.h"
#include "services/analytics/AnalyticService.h"

namespace RUverevave::ABTest {
namespace {

constexpr int kWhole = 100;

std::string Red(const std::string& line) { return "<color=red>" + line + "</color>"; }

// The weights come from outside, so their sum may not fit.
int SumOf(const std::vector<int>& weights) {
  // The 64-bit start value makes the whole addition 64-bit: two weights of 2000000000 give
  // 4000000000, which is then cut to 2147483647. A negative sum becomes 0.
  const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t(0));
  return int(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

// From the most particular to the general one. The desktop is the developers' platform.
std::vector<std::string> ListKeys() {
  const Device& device = Device::Current();
  if (device.platform == Platform::Desktop) return {"listABTest_editor", "listABTest"};
  std::string ofVersion = "listABTest_" + device.appVersion;
  std::ranges::replace(ofVersion, '.', '_');
  // Version 1.2.3 on Android gives listABTest_1_2_3a, listABTest_1_2_3 and listABTest, in that
  // order.
  return {ofVersion + (device.platform == Platform::Android ? "a" : "i"), ofVersion, "listABTest"};
}

}  // namespace

void ABTestManagerBase::Initialize() {
  // An empty list, even one that comes from a missing or malformed text, counts as loaded, so a
  // later call does not read the remote config again.
  if (!lAllABTest) lAllABTest = GetListAllABTest();
  // The list shrinks for good: a later call with another country filters what the earlier one
  // left.
  std::erase_if(*lAllABTest, [&](const auto& test) { return !test->IsMeantFor(countryCode); });

  const std::string storedText = Preferences::GetString(kStoredTestKey);
  if (storedText.empty()) {
    PlaceNewPlayer();
  } else {
    ContinueStoredTest(storedText);
  }
  init = true;
}

void ABTestManagerBase::PlaceNewPlayer() {
  Debug("ABTest new user");
  Tests candidates;
  std::vector<int> weights;
  for (const auto& test : *lAllABTest) {
    if (test->GetState() != ABTestState::RUN) continue;
    candidates.push_back(test);
    weights.push_back(test->percentUser);
  }
  if (candidates.empty()) return;

  // Tests of 10 and 20 percent give the weights 70, 10, 20. If the tests add up to 100 or more,
  // staying out gets weight 0.
  const int weightOfNoTest = std::max(kWhole - SumOf(weights), 0);
  weights.insert(weights.begin(), weightOfNoTest);
  Debug(fmt::format("listPercent: {}", weights.size()));
  const int drawn = GetIndexRandom(weights);
  Debug(fmt::format("ABChoose: {}", drawn));
  // Index 0 is the weight put in front. Nothing is stored in this case, so the next run draws
  // again.
  if (drawn == 0) return;

  // The front weight shifts the tests by one. The model is shared with `lAllABTest`, so the option
  // chosen next is written into the list's entry too.
  curABTestModel = candidates[drawn - 1];
  ChooseABTestOption(*curABTestModel);
  Debug(fmt::format("New user choose model {} focusOpIdx {}", curABTestModel->abName,
                    curABTestModel->focusOpIdx));
}

void ABTestManagerBase::ContinueStoredTest(const std::string& storedText) {
  Debug(Red("ABTest old user " + storedText));
  curABTestModel = nullptr;
  const auto stored = FromJson<ABTestModel>(storedText);
  // The unreadable text stays stored, so later runs come here again instead of drawing a new test.
  if (!stored) return Log::Info("parse Json ABTEST_CURRENT error");

  const std::string choice = fmt::format("{} focusIdx {}", stored->abName, stored->focusOpIdx);
  // A stored test that is stopped or gone from the list leaves the player without one. The
  // preference is kept, so the same option returns if the test runs again.
  for (const auto& test : *lAllABTest) {
    if (test->abName != stored->abName) continue;
    if (test->GetState() == ABTestState::RUN) {
      Debug("Old user continue model " + choice, LogLevel::Warning);
      // The stored copy carries the option drawn for this player; the list's entry does not.
      curABTestModel = std::make_shared<ABTestModel>(*stored);
    } else if (test->GetState() == ABTestState::FOCUS) {
      Debug("Old user update model " + choice, LogLevel::Warning);
      // Focus overrides the player's own option with the list's, and storing it makes later runs
      // start from that one.
      curABTestModel = test;
      Preferences::SetString(kStoredTestKey, ToJson(*test));
    }
  }
}

int ABTestManagerBase::GetABTestOption(std::string_view name) const {
  const auto model = GetModelAB(name);
  if (!init || !isEnabled || !curABTestModel || !model) return ABTestOption::ABTEST_INVALID;
  if (model->abName == curABTestModel->abName) return curABTestModel->focusOpIdx;
  return model->GetState() == ABTestState::FOCUS ? model->focusOpIdx : ABTestOption::ABTEST_INVALID;
}

std::string ABTestManagerBase::GetABTestData(std::string_view name) const {
  const auto model = GetModelAB(name);
  if (!init || !curABTestModel || !model) return "";
  if (model->state == "FOCUS") return model->OptionData().value_or("");
  // A running test's data follow the player's own option, so they come from `curABTestModel` and
  // not from the list's entry.
  return model->abName == curABTestModel->abName ? curABTestModel->OptionData().value_or("") : "";
}

std::shared_ptr<ABTestModel> ABTestManagerBase::GetModelAB(std::string_view name) const {
  if (!lAllABTest) return nullptr;
  const auto found =
      std::ranges::find_if(*lAllABTest, [&](const auto& test) { return test->abName == name; });
  return found != lAllABTest->end() ? *found : nullptr;
}

std::string ABTestManagerBase::GetABTestString() const {
  for (const std::string& key : ListKeys()) {
    std::string text = Sdk::Get<RemoteConfig>().Text(key);
    // The first key with a text wins. If that text later proves malformed, the more general keys
    // are not tried.
    if (text.empty()) continue;
    Debug("AbtestFile " + key);
    Debug("AbtestString " + text);
    return text;
  }
  return "";
}

ABTestManagerBase::Tests ABTestManagerBase::GetListAllABTest() const {
  const std::string text = GetABTestString();
  if (text.empty()) return {};
  Debug(Red("sABTest : " + text));
  const auto list = FromJson<ListABTestModel>(text);
  if (!list) {
    Log::Warning("The A/B test list is malformed: {}", list.Error());
    return {};
  }
  Debug(Red(fmt::format("listTest count : {0}", list->listABTest.size())));
  return list->listABTest;
}

void ABTestManagerBase::ChooseABTestOption(ABTestModel& model) const {
  const int count = std::max(int(model.listOptName.size()), 1);
  std::vector<int> weights(count, kWhole / count);
  // The last option takes the rest of the division: three options get 33, 33 and 34. A test
  // without option names is treated as having one.
  weights.back() += kWhole % count;
  model.focusOpIdx = GetIndexRandom(weights);
  Debug(fmt::format("model.focusOpIdx: {}", model.focusOpIdx));

  if (const auto option = model.OptionName()) {
    AnalyticService::Send(model.abName + "_" + *option);
  } else {
    Log::Error("EventName error");
  }
  // This must follow the draw, because the stored JSON includes `focusOpIdx`.
  Preferences::SetString(kStoredTestKey, ToJson(model));
}

int ABTestManagerBase::GetIndexRandom(const std::vector<int>& weights) const {
  const int sum = SumOf(weights);
  const int drawn = Random::Int(0, sum);
  Debug(fmt::format("sum: {}", sum));
  Debug(fmt::format("ran: {}", drawn));

  int picked = 0;
  float start = 0;
  for (int index = 0; index < std::ssize(weights); ++index) {
    // The last entry whose start is not beyond the drawn number wins. For 70, 10, 20 the starts
    // are 0, 70 and 80, so 75 picks index 1. A zero weight shares its start with the next entry,
    // which then replaces it.
    if (start <= float(drawn)) picked = index;
    start += float(weights[index]);
  }
  return picked;
}

void ABTestManagerBase::Debug(const std::string& line, LogLevel level) const {
  if (showDebugLog) Log::Write(level, line);
}

}  // namespace RUverevave::ABTest

REGISTER_COMPONENT(RUverevave::ABTest::ABTestManagerBase);
REGISTER_COMPONENT(RUverevave::ABTest::ABTestManager);
