#include <climits>

#include "engine/render/MeshRenderer.h"
#include "framework/utils/AlphanumComparatorFast.h"
#include "framework/utils/EmptyHelpers.h"
#include "framework/utils/IListExtensions.h"
#include "framework/utils/MessageBus.h"
#include "framework/utils/NineSlice.h"
#include "framework/utils/StaticHelper.h"
#include "framework/utils/StringExtension.h"
#include "framework/utils/Types.h"
#include "framework/utils/myutils/MyUtils.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

using SmallUtilities = EngineTest;

TEST_F(SmallUtilities, FileNamesSortNaturallyHoweverLongTheirNumbers) {
  const std::vector<std::string> sorted{"z/a",
                                        "ab",
                                        "B",
                                        "z/track2.mp3",
                                        "a/track10.mp3",
                                        "track99999999999999999998",
                                        "track99999999999999999999"};
  std::vector names(sorted.rbegin(), sorted.rend());
  std::ranges::stable_sort(names, AlphanumComparatorFast());
  EXPECT_EQ(names, sorted);
}

TEST_F(SmallUtilities, DigitsMovesAndTypeNames) {
  EXPECT_THAT(StaticHelper::GetDigits(INT_MAX), ElementsAre(2, 1, 4, 7, 4, 8, 3, 6, 4, 7));
  EXPECT_THAT(StaticHelper::GetDigits(-52), ElementsAre(0, -5, -2));

  std::vector list{1, 2, 3, 4};
  IListExtensions::Move(list, 0, 2);
  EXPECT_THAT(list, ElementsAre(2, 3, 1, 4));
  IListExtensions::Move(list, 3, 1);
  EXPECT_THAT(list, ElementsAre(2, 4, 3, 1));

  Quendral::Utils::MessageBus::Instance();
  EXPECT_EQ(Types::GetType("Quendral.Utils.MessageBus"), &typeid(Quendral::Utils::MessageBus));
  EXPECT_EQ(Types::GetType("Quendral.Nothing"), nullptr);
}

TEST_F(SmallUtilities, SlicingMovesAMeshsHalvesWithoutAddingUpOrCrossingTheSplit) {
  auto& slice = NewObject().Add<RUverevave::Utilities::NineSlice>();
  slice.originalMesh = Mesh::Box(Vec3(0.5f));
  Frames();
  slice.SetScale(Vec3(5));
  slice.SetScale({2, 1, 0});
  const Bounds bounds = slice.Object().Get<MeshRenderer>()->mesh->LocalBounds();
  EXPECT_EQ(bounds.min, Vec3(-0.75f, -0.25f, 0));
  EXPECT_EQ(bounds.max, Vec3(0.75f, 0.25f, 0));
}

TEST_F(SmallUtilities, TimesAndNumbersAsText) {
  using enum TIME_FORMAT;
  const std::pair<std::string, const char*> cases[] = {
      {MyUtils::ConvertSecondToStringFull(3661), "1 hour 1 min 1 sec"},
      {MyUtils::ConvertSecondToStringFull(120), "2 mins "},
      {MyUtils::ConvertSecondToStringShort(3661), "1H 1M "},
      {MyUtils::ConvertSecondToStringShort(3605), "1H 5S"},
      {MyUtils::ConvertSecondToString(3725.9, FULL), "01:02:05"},
      {MyUtils::ConvertSecondToString(3725, SHORT), "62:05"},
      {MyUtils::ConvertSecondToString(65, IF_SHORT_THEN_MORE_DETAILS), "01 min 05 sec"},
      {MyUtils::ConvertSecondToString(90000, IF_SHORT_THEN_MORE_DETAILS), "2 day"},
      {MyUtils::ConvertSecondToString(90000, DAY_HOUR_THEN_MORE_DETAILS), "1 day 1 hour"},
      {MyUtils::ConvertTimeToStringDay(90061), "1 days 01:01:01"},
      {MyUtils::convertNumberToStringWithCommas(std::int64_t(1000005)), "1,000,005"},
      {MyUtils::convertNumberToStringWithCommas(234567), "234.567"},
      {MyUtils::convertNumberToStringWithCommas(-234567), "-234567"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(SmallUtilities, FormulasAndRandomPicks) {
  EXPECT_EQ(MyUtils::GetHarvestGainGold(10, 59), 0);
  EXPECT_EQ(MyUtils::GetHarvestGainGold(10, 600), 31);
  EXPECT_FLOAT_EQ(MyUtils::levelGold(12345), 2.6f);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(MyUtils::RandomIndexWithArrayRate({0, 2, 0}), 1);
  EXPECT_THAT(MyUtils::RandomIndexArray(4), testing::UnorderedElementsAre(0, 1, 2, 3));
}

TEST_F(SmallUtilities, Geometry) {
  EXPECT_EQ(MyUtils::normalAngle(-30), 330);
  EXPECT_EQ(MyUtils::normalEuler({190, -190, 540}), Vec3(-170, 170, 180));

  // The same notched shape in the xy and in the xz plane.
  const std::vector<Vec3> notched{{0, 0, 0}, {4, 0, 0}, {4, 4, 4}, {2, 1, 1}, {0, 4, 4}};
  for (const auto isInside : {&MyUtils::IsPointInPolygon, &MyUtils::IsInPolygon}) {
    EXPECT_TRUE(isInside(notched, {3.5f, 2, 2}));
    EXPECT_FALSE(isInside(notched, {2.2f, 3, 3}));
  }

  const Rect rect{{0, 0}, {2, 2}};
  EXPECT_TRUE(MyUtils::LineIntersectsRect({-1, 1}, {3, 1.5f}, rect));
  EXPECT_TRUE(MyUtils::LineIntersectsRect({0.5f, 1}, {1, 1}, rect));
  EXPECT_FALSE(MyUtils::LineIntersectsRect({-1, 1.5f}, {0.5f, 3}, rect));
  EXPECT_FLOAT_EQ(MyUtils::DistancePointLine({5, 4, 0}, {0, 0, 0}, {2, 0, 0}), 5);
  EXPECT_THAT(MyUtils::RotateMatrixCounterClockwise<int>({{1, 2, 3}, {4, 5, 6}}),
              ElementsAre(ElementsAre(3, 6), ElementsAre(2, 5), ElementsAre(1, 4)));
}

TEST_F(SmallUtilities, ColourTagsAreClampedAndTheEmptyHelpersAnswer) {
  EXPECT_EQ(StringExtension::ToColor("hot", Color{2, 0, -1, 1}), "<color=#FF0000FF>hot</color>");
  EXPECT_EQ(CodeHelper::Instance()->Object().name, "[@CodeHelper]");
  EXPECT_TRUE(QuendraNativeBinding::CheckPushPermision());
}

}  // namespace
