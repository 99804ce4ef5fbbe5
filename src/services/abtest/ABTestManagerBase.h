// Places a new player, by weighted chance, in at most one running A/B test and one of its options, and keeps
// them there in later runs. A test in focus gives its option to every player who is in any test.
#pragma once

#include "framework/Singletons.h"
#include "services/abtest/ABTestModel.h"
#include "services/abtest/ABTestName.h"
#include "services/abtest/ABTestOption.h"

namespace RUverevave::ABTest {

class ABTestManagerBase : public Quendral::Utils::SingletonMono<ABTestManagerBase> {
 public:
  using Tests = std::vector<std::shared_ptr<ABTestModel>>;

  /// The preference that holds the player's test.
  static constexpr const char* kStoredTestKey = "ABTEST_CURRENT";

  bool showDebugLog = false;
  bool init = false;
  /// The remote list, once loaded, without the tests of other countries.
  std::optional<Tests> lAllABTest;
  std::shared_ptr<ABTestModel> curABTestModel;
  bool isEnabled = true;
  std::string countryCode;

  void SetCountryCode(std::string code) { countryCode = std::move(code); }
  void Initialize();

  /// ABTestOption::ABTEST_INVALID when the player is not in that test.
  int GetABTestOption(std::string_view name) const;
  std::string GetABTestData(std::string_view name) const;
  std::shared_ptr<ABTestModel> GetModelAB(std::string_view name) const;

  std::string GetABTestString() const;
  Tests GetListAllABTest() const;
  /// Draws an option, reports it and stores the test.
  void ChooseABTestOption(ABTestModel& model) const;
  int GetIndexRandom(const std::vector<int>& weights) const;

 private:
  void PlaceNewPlayer();
  void ContinueStoredTest(const std::string& storedText);
  void Debug(const std::string& line, LogLevel level = LogLevel::Info) const;
};

/// The scene's component.
class ABTestManager : public ABTestManagerBase {};

}  // namespace RUverevave::ABTest
