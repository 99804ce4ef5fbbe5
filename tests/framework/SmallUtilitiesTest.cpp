/*
 * Checks small helpers against worked values: natural sorting, type lookup by name, mesh slicing,
 * text formats, formulas, geometry, calendar seconds and logging. Most cases need no scene and
 * call static functions directly. The calendar test sets the virtual clock first, and the logging
 * part depends on the static isDebugBuild flag, which it must put back.
 */
#include <climits>

#include "catalogue/contentservice/SingletonQcm.h"
#include "engine/core/CalendarText.h"
#include "engine/render/MeshRenderer.h"
#include "framework/MessageBus.h"
#include "framework/utils/AlphanumComparatorFast.h"
#include "framework/utils/EmptyHelpers.h"
#include "framework/utils/IListExtensions.h"
#include "framework/utils/NineSlice.h"
#include "framework/utils/StaticHelper.h"
#include "framework/utils/StringExtension.h"
#include "framework/utils/Types.h"
#include "framework/utils/myutils/MyUtils.h"
#include "gameplay/play/PlayerColliders.h"
#include "screens/views/UIMainMenu.h"
#include "support/EngineTest.h"
#include "themes/lights/LedLight.h"

using testing::ElementsAre;

namespace unplaced {
struct Lamp : Component {};
}  // namespace unplaced

namespace {

// Never called: that it could add a lamp is enough for the lamp's type to be known.
[[maybe_unused]] void AddLamp(SceneObject& object) { object.Add<unplaced::Lamp>(); }

using SmallUtilities = EngineTest;

TEST_F(SmallUtilities, FileNamesSortNaturallyHoweverLongTheirNumbers) {
  // Folders are ignored, so "z/a" comes first by its file name "a", and so is case, as "ab"
  // precedes "B". Digits compare as numbers, 2 before 10, and the last two are too long for a
  // 64-bit integer.
  const std::vector<std::string> sorted{"z/a",
                                        "ab",
                                        "B",
                                        "z/track2.mp3",
                                        "a/track10.mp3",
                                        "track99999999999999999998",
                                        "track99999999999999999999"};
  // Starting from the reverse order means that a stable sort cannot pass by leaving ties as they
  // were.
  std::vector names(sorted.rbegin(), sorted.rend());
  std::ranges::stable_sort(names, AlphanumComparatorFast());
  EXPECT_EQ(names, sorted);
}

TEST_F(SmallUtilities, DigitsMovesAndTypeNames) {
  EXPECT_THAT(StaticHelper::GetDigits(INT_MAX), ElementsAre(2, 1, 4, 7, 4, 8, 3, 6, 4, 7));
  // A negative number gives a leading 0, and its digits keep the sign.
  EXPECT_THAT(StaticHelper::GetDigits(-52), ElementsAre(0, -5, -2));

  std::vector list{1, 2, 3, 4};
  // The target index counts after the element is taken out: without the 1 the list is 2, 3, 4, and
  // inserting at 2 gives 2, 3, 1, 4.
  IListExtensions::Move(list, 0, 2);
  EXPECT_THAT(list, ElementsAre(2, 3, 1, 4));
  IListExtensions::Move(list, 3, 1);
  EXPECT_THAT(list, ElementsAre(2, 4, 3, 1));

  EXPECT_EQ(Types::GetType("unplaced.Lamp"), &typeid(unplaced::Lamp)) << "none is in the scene";
  // Components that the game never adds are known where they are defined.
  EXPECT_EQ(Types::GetType("EventControl"), &typeid(EventControl));
  EXPECT_EQ(Types::GetType("PlayerDieCollider"), &typeid(PlayerDieCollider));
  EXPECT_EQ(Types::GetType("Quendral.QCM.ConfigData"), &typeid(Quendral::QCM::ConfigData));
  // Asked both before and after the bus is created, as the answer must not depend on an instance.
  EXPECT_EQ(Types::GetType("Quendral.Utils.MessageBus"), &typeid(Quendral::Utils::MessageBus));
  Quendral::Utils::MessageBus::Instance();
  EXPECT_EQ(Types::GetType("Quendral.Utils.MessageBus"), &typeid(Quendral::Utils::MessageBus));
  EXPECT_EQ(Types::GetType("Quendral.Nothing"), nullptr);

  // An alias is known by its own name, and still by that of the type it stands for.
  EXPECT_EQ(Types::GetType("UIMainMenuHandler"), &typeid(UIMainMenuHandler));
  EXPECT_EQ(Types::GetType("RUverevave.GUI.HandlerOf<UIMainMenu>"), &typeid(UIMainMenuHandler));
  EXPECT_EQ(Types::GetType("TopLeftLed"), &typeid(TopLeftLed));
  EXPECT_EQ(Types::GetType("FogColor"), &typeid(FogColor));
}

TEST_F(SmallUtilities, SlicingMovesAMeshsHalvesWithoutAddingUpOrCrossingTheSplit) {
  auto& slice = NewObject().Add<RUverevave::Utilities::NineSlice>();
  slice.originalMesh = Mesh::Box(Vec3(0.5f));
  Frames();
  slice.SetScale(Vec3(5));
  // Scaling starts from the original mesh, so the earlier 5 leaves no trace. At scale 1 the halves
  // stay at 0.25, as y shows, and at 2 they move out by 0.5 to 0.75. Scale 0 would push them past
  // each other, so z stops at the split.
  slice.SetScale({2, 1, 0});
  const Bounds bounds = slice.Object().Get<MeshRenderer>()->mesh->LocalBounds();
  EXPECT_EQ(bounds.min, Vec3(-0.75f, -0.25f, 0));
  EXPECT_EQ(bounds.max, Vec3(0.75f, 0.25f, 0));
}

TEST_F(SmallUtilities, TimesAndNumbersAsText) {
  using enum TIME_FORMAT;
  // The trailing spaces are part of the results. FULL drops the fraction of 3725.9, and SHORT
  // folds hours into minutes, 62 * 60 + 5 = 3725. For 90000 s, which is 25 hours, one format
  // rounds up to 2 days and the other gives 1 day 1 hour. The 64-bit overload groups with commas
  // and the int one with dots, leaving negative numbers ungrouped.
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
      {MyUtils::GetNameStringEng(1), "January"},
      {MyUtils::GetNameStringEng(12), "December"},
      {MyUtils::GetNameStringEng(0), ""},
      {MyUtils::GetNameStringEng(13), ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(SmallUtilities, FormulasAndRandomPicks) {
  // Less than a full minute earns nothing.
  EXPECT_EQ(MyUtils::GetHarvestGainGold(10, 59), 0);
  EXPECT_EQ(MyUtils::GetHarvestGainGold(10, 600), 31);
  EXPECT_EQ(MyUtils::GetHarvestGainExp(10, 600), 53);
  EXPECT_EQ(MyUtils::GetHarvestGainExp(250, 3600), 133);
  EXPECT_FLOAT_EQ(MyUtils::levelGold(12345), 2.6f);
  // Entries with a rate of 0 must never be picked, so index 1 is the only possible result; the
  // repeats give a wrong pick a chance to show.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(MyUtils::RandomIndexWithArrayRate({0, 2, 0}), 1);
  EXPECT_THAT(MyUtils::RandomIndexArray(4), testing::UnorderedElementsAre(0, 1, 2, 3));
}

TEST_F(SmallUtilities, Geometry) {
  EXPECT_EQ(MyUtils::normalAngle(-30), 330);
  // Each angle is brought to the range from -180 to 180: 190 - 360 = -170, -190 + 360 = 170, and
  // 540 - 360 = 180, which stays positive.
  EXPECT_EQ(MyUtils::normalEuler({190, -190, 540}), Vec3(-170, 170, 180));

  // The same notched shape in the xy and in the xz plane.
  const std::vector<Vec3> notched{{0, 0, 0}, {4, 0, 0}, {4, 4, 4}, {2, 1, 1}, {0, 4, 4}};
  // Every corner has equal y and z, so the same points serve both planes.
  for (const auto isInside : {&MyUtils::IsPointInPolygon, &MyUtils::IsInPolygon}) {
    EXPECT_TRUE(isInside(notched, {3.5f, 2, 2}));
    // This point lies in the notch above the corner at (2, 1): inside the shape's bounding box but
    // outside its outline.
    EXPECT_FALSE(isInside(notched, {2.2f, 3, 3}));
  }

  // The first pair shows that depth is ignored: with z included the angle would be about 164
  // degrees instead of 90.
  for (const auto& [a, b, degrees] : {std::tuple{Vec3(1, 0, 5), Vec3(0, 1, -5), 90.f},
                                      {Vec3(1, 0, 0), Vec3(0, -3, 0), 90.f},
                                      {Vec3(2, 0, 0), Vec3(-1, 0, 0), 180.f},
                                      {Vec3(1, 1, 0), Vec3(1, 0, 0), 45.f}}) {
    EXPECT_NEAR(MyUtils::AngleBetween(a, b), degrees, 1e-4);
  }
  // Each turns its forward axis to the direction.
  for (const Vec3 direction : {Vec3(1, 0, 0), Vec3(-1, -1, 0), Vec3(0, 1, 0)}) {
    // In the plane the axis being turned is y, while the 3D variant below turns z.
    const Vec3 turned = MyUtils::GetRotationByDir(direction) * Vec3(0, 1, 0);
    EXPECT_NEAR(glm::distance(turned, glm::normalize(direction)), 0, 1e-5) << direction.x << direction.y;
  }
  for (const Vec3 direction : {Vec3(1, 0, 0), Vec3(-1, 0, -1), Vec3(0, 0, 1)}) {
    const Vec3 turned = MyUtils::GetRotationByDir3D(direction) * Vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(turned, glm::normalize(direction)), 0, 1e-5) << direction.x << direction.z;
  }

  const Rect rect{{0, 0}, {2, 2}};
  EXPECT_TRUE(MyUtils::LineIntersectsRect({-1, 1}, {3, 1.5f}, rect));
  // A segment wholly inside counts as intersecting although it crosses no edge.
  EXPECT_TRUE(MyUtils::LineIntersectsRect({0.5f, 1}, {1, 1}, rect));
  // At x = 0 this segment is already at y = 2.5, so it passes the upper left corner without
  // touching.
  EXPECT_FALSE(MyUtils::LineIntersectsRect({-1, 1.5f}, {0.5f, 3}, rect));
  // Measures to the segment, not to the endless line: the nearest point is the end (2, 0, 0),
  // giving sides 3 and 4 and so 5. The endless line would give 4.
  EXPECT_FLOAT_EQ(MyUtils::DistancePointLine({5, 4, 0}, {0, 0, 0}, {2, 0, 0}), 5);
  // The last column becomes the first row, so two rows of three turn into three rows of two.
  EXPECT_THAT(MyUtils::RotateMatrixCounterClockwise<int>({{1, 2, 3}, {4, 5, 6}}),
              ElementsAre(ElementsAre(3, 6), ElementsAre(2, 5), ElementsAre(1, 4)));
}

TEST_F(SmallUtilities, TheCalendarInSecondsAndNames) {
  options.virtualClock->SetCalendar(*ParseTime("2026-03-04T05:06:07"), std::chrono::hours(2));
  Frames();
  // Adds a fraction of a second, which GetTimeNow must drop.
  Wait(0.25);
  const std::int64_t utc = 1772593567;  // 2026-03-04T03:06:07Z
  EXPECT_EQ(MyUtils::GetTimeNow(), utc);
  EXPECT_EQ(MyUtils::ConvertToUnixTimestamp(*ParseTime("1970-01-01T02:00:00")), 0);
  EXPECT_EQ(MyUtils::ConvertToUnixTimestamp(*ParseTime("2026-03-04T05:06:07")), utc);
  // The digits 567 match the local time 05:06:07 written without its zeros.
  EXPECT_THAT(MyUtils::GenerateRandomPLayerName(), testing::MatchesRegex("P567[0-9]+"));

  std::vector<std::pair<LogLevel, std::string>> heard;
  Log::OnLine().Connect(*this,
                        [&](LogLevel level, const std::string& line) { heard.emplace_back(level, line); });
  // Without the force argument or the debug build flag, these calls and the conversion's own trace
  // lines stay silent.
  MyUtils::debug("quiet");
  MyUtils::debugWarning("quiet");
  MyUtils::debugError("quiet");
  MyUtils::ConvertToUnixTimestamp(*ParseTime("1970-01-01T02:00:10"));
  MyUtils::debug("forced", true);
  MyUtils::debugWarning("forced", true);
  MyUtils::debugError("forced", true);
  MyUtils::isDebugBuild = true;
  MyUtils::debugWarning("debug build");
  MyUtils::ConvertToUnixTimestamp(*ParseTime("1970-01-01T02:00:10"));
  // The flag is static and would otherwise carry over into later tests.
  MyUtils::isDebugBuild = false;
  using enum LogLevel;
  EXPECT_THAT(
      heard,
      ElementsAre(std::pair{Info, "forced"}, std::pair{Warning, "forced"}, std::pair{Error, "forced"},
                  std::pair{Warning, "debug build"}, std::pair{Info, "origin 1970-01-01T00:00:00"},
                  std::pair{Info, "date.ToUniversalTime() 1970-01-01T00:00:10"}, std::pair{Info, "diff 10"}));
  // The forced error was intended, so it is taken out of the recorded errors.
  log.errors.clear();
}

TEST_F(SmallUtilities, ColourTagsAreClampedAndTheEmptyHelpersAnswer) {
  // Channels are clamped before they become hex: 2 gives FF and -1 gives 00.
  EXPECT_EQ(StringExtension::ToColor("hot", Color{2, 0, -1, 1}), "<color=#FF0000FF>hot</color>");
  EXPECT_EQ(CodeHelper::Instance()->Object().name, "[@CodeHelper]");
  EXPECT_TRUE(QuendraNativeBinding::CheckPushPermision());
}

}  // namespace
