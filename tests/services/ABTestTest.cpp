/*
 * Checks how a player is placed into one of the A/B tests listed in the remote config, and what
 * later launches make of that placement. Launch sets the list, adds a fresh manager and
 * initialises it. The placement lives in the preferences under ABTEST_CURRENT, so a second Launch
 * within a test plays a returning player, and deleting that key gives a new one. Other tests look
 * at the weighted draw, the country filter, the choice among several lists and unreadable data.
 */
#include <numeric>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/device/Preferences.h"
#include "sdk/Sdk.h"
#include "sdk/cloud/RemoteConfig.h"
#include "services/abtest/ABTestManagerBase.h"
#include "support/EngineTest.h"
#include "support/game/SentEvents.h"

namespace {

using namespace RUverevave::ABTest;
using namespace testing;

class ABTestTest : public EngineTest {
 protected:
  /// A fresh manager, as after a launch with those tests in the remote list.
  ABTestManager& Launch(const std::string& tests, const std::string& country = "US") {
    // The list is JSON text held in a config value. It and the country must be set before
    // Initialize, which does the filtering and placing.
    Sdk::Get<RemoteConfig>().SetDefaults({{"listABTest", R"({"listABTest":[)" + tests + "]}"}});
    auto& manager = NewObject().Add<ABTestManager>();
    manager.SetCountryCode(country);
    manager.Initialize();
    return manager;
  }
  // Two options, OFF at index 0 and ON at 1. A focus of -1 points at neither.
  static std::string Entry(const std::string& name, const std::string& state, int percent, int focus = -1) {
    ABTestModel test;
    test.abName = name;
    test.state = state;
    test.percentUser = percent;
    test.focusOpIdx = focus;
    test.include = "all";
    test.listOptName = {"OFF", "ON"};
    test.listOptData = {"off", "on"};
    return ToJson(test);
  }
  static std::string Stored() { return Preferences::GetString("ABTEST_CURRENT"); }
};

TEST_F(ABTestTest, ANewPlayerIsPlacedReportedOnceAndFollowsTheTestsState) {
  SentEvents::StartCloud();
  const std::string others = "," + Entry("F", "FOCUS", 0, 1) + "," + Entry("R", "RUN", 0);
  // A has the full weight of 100, so the player is surely placed in it, and only the option is
  // left to chance.
  const int option = Launch(Entry("A", "RUN", 100) + others).GetABTestOption("A");
  ASSERT_THAT(option, AnyOf(0, 1));
  for (int launch = 0; launch < 10; ++launch) {
    // A's weight is now 0, yet the stored placement holds. F gives its focused option without any
    // placement, while R answers -1, as the player does not belong to it.
    const auto& manager = Launch(Entry("A", "RUN", 0) + others);
    EXPECT_EQ(manager.GetABTestOption("A"), option);
    EXPECT_EQ(manager.GetABTestOption("F"), 1);
    EXPECT_EQ(manager.GetABTestData("F"), "on");
    EXPECT_EQ(manager.GetABTestOption("R"), -1);
  }
  // Eleven launches so far and a single event, sent when the player was placed.
  EXPECT_THAT(SentEvents::Names(), ElementsAre(option ? "A_ON" : "A_OFF"));

  const std::string stored = Stored();
  // With the player's own test in a state other than RUN or FOCUS, even in lower case, each test
  // here answers -1. B does not take the player over despite its full weight, and the stored
  // placement is not touched.
  for (const char* state : {"STOP", "run"}) {
    const auto& manager = Launch(Entry("A", state, 100) + "," + Entry("B", "RUN", 100) + others);
    for (const char* name : {"A", "B", "F"}) EXPECT_EQ(manager.GetABTestOption(name), -1);
  }
  EXPECT_EQ(Stored(), stored);

  // Focusing the player's own test moves them to the other option. The next launch in RUN still
  // gives it, so the move was saved.
  EXPECT_EQ(Launch(Entry("A", "FOCUS", 0, 1 - option)).GetABTestOption("A"), 1 - option);
  EXPECT_EQ(Launch(Entry("A", "RUN", 0)).GetABTestOption("A"), 1 - option);
}

TEST_F(ABTestTest, PlayersAreSharedOutByWeight) {
  std::map<std::string, int> players;
  Preferences::Atomically([&] {
    for (int i = 0; i < 400; ++i) {
      // The weights are percentages of all players: of 400, about 40 go to A, 120 to B, and the
      // remaining 60 percent to no test. Z has weight 0 and must not appear in the map at all.
      const auto& manager =
          Launch(Entry("A", "RUN", 10) + "," + Entry("Z", "RUN", 0) + "," + Entry("B", "RUN", 30));
      ++players[manager.curABTestModel ? manager.curABTestModel->abName : "none"];
      EXPECT_EQ(Stored().empty(), !manager.curABTestModel);
      // Without this the next launch would find the placement and draw nothing.
      Preferences::Delete("ABTEST_CURRENT");
    }
  });
  const auto about = [](int count) { return AllOf(Gt(count - 30), Lt(count + 30)); };
  EXPECT_THAT(players, ElementsAre(Pair("A", about(40)), Pair("B", about(120)), Pair("none", about(240))));
}

TEST_F(ABTestTest, EachDrawnNumberLandsInTheWeightWhoseStartItHasReached) {
  const auto& manager = NewObject().Add<ABTestManager>();
  // The draw takes one number from the game's random source: a seed that gives a wanted number gives it
  // again.
  const struct {
    // With 70, 10 and 20 the ranges start at 0, 70 and 80, so 69 still belongs to index 0 and 70
    // already to 1. In the second case the leading 0 has an empty range, and a drawn 0 goes to
    // index 1.
    std::vector<int> weights;
    std::map<int, int> indexOfDrawn;
  } cases[] = {
      {{70, 10, 20}, {{0, 0}, {69, 0}, {70, 1}, {79, 1}, {80, 2}, {99, 2}}},
      {{0, 60, 50}, {{0, 1}, {59, 1}, {60, 2}, {109, 2}}},
  };
  for (const auto& [weights, indexOfDrawn] : cases) {
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    std::set<int> seen;
    for (std::uint64_t seed = 0; seed < 100'000 && seen.size() < indexOfDrawn.size(); ++seed) {
      Random::Seed(seed);
      const auto wanted = indexOfDrawn.find(Random::Int(0, sum));
      // Goes on to the next seed if the number is not wanted or has been checked before.
      if (wanted == indexOfDrawn.end() || !seen.insert(wanted->first).second) continue;
      // Looking at the number used it up. Seeding again makes GetIndexRandom draw the same one.
      Random::Seed(seed);
      EXPECT_EQ(manager.GetIndexRandom(weights), wanted->second) << "drawn " << wanted->first;
    }
    // Fails if the seeds ran out before each wanted number came up, so no boundary is skipped
    // unnoticed.
    EXPECT_EQ(seen.size(), indexOfDrawn.size());
  }
}

TEST_F(ABTestTest, TheCountryFiltersTheList) {
  // An empty include admits no country, "all" admits each one in either case, and an exclude takes
  // countries away from it again.
  const struct {
    std::string members;
    bool inUS, inGB;
  } cases[] = {{R"("include":"")", false, false},
               {R"("include":"ALL")", true, true},
               {R"("include":"US,CA")", true, false},
               {R"("include":"all","exclude":"US,CA")", false, true}};
  for (const auto& [members, inUS, inGB] : cases) {
    const std::string test = R"({"abName":"A",)" + members + "}";
    EXPECT_EQ(Launch(test, "US").GetModelAB("A") != nullptr, inUS) << members;
    EXPECT_EQ(Launch(test, "GB").GetModelAB("A") != nullptr, inGB) << members;
  }
}

TEST_F(ABTestTest, TheMostParticularListWins) {
  Device::Current().appVersion = "1.2.3";
  RemoteConfig::Values lists{{"listABTest_1_2_3i", "other platform"}};
  for (const char* key : {"listABTest", "listABTest_1_2_3", "listABTest_1_2_3a"}) {
    // Earlier keys stay in the list, so each round the newly added, more particular one has to
    // beat them. The entry ending in "i" is there from the start and must never be chosen.
    lists[key] = key;
    Sdk::Get<RemoteConfig>().SetDefaults(lists);
    EXPECT_EQ(ABTestManagerBase::Instance()->GetABTestString(), key);
  }
}

TEST_F(ABTestTest, BrokenListsAndStoredTestsDoNoHarm) {
  EXPECT_THAT(*Launch("{{").lAllABTest, IsEmpty());
  // Two weights of INT_MAX add up to more than an int can hold, and a null entry stands between
  // them. One of the tests must be picked all the same.
  EXPECT_TRUE(Launch(Entry("A", "RUN", INT_MAX) + ",null," + Entry("B", "RUN", INT_MAX)).curABTestModel);

  // The launch above stored a placement, which would stop the next one from drawing.
  Preferences::Delete("ABTEST_CURRENT");
  // Without option names the player still gets option 0, and the event that cannot be named is
  // logged as an error.
  EXPECT_EQ(Launch(R"({"abName":"A","state":"RUN","percentUser":100,"include":"all"})").GetABTestOption("A"),
            0);
  EXPECT_THAT(log.errors, ElementsAre("EventName error"));

  // Text that cannot be read still counts as a stored placement: no new test is drawn, and the
  // text is left as it is.
  Preferences::SetString("ABTEST_CURRENT", "rubbish");
  EXPECT_EQ(Launch(Entry("A", "RUN", 100)).GetABTestOption("A"), -1);
  EXPECT_EQ(Stored(), "rubbish");
}

}  // namespace
