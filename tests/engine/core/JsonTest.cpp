/*
 * Covers conversion between records and JSON text in both directions. A record lists its members
 * once, in Fields, and that list serves both reading and writing. Text that is not one whole JSON
 * object fails altogether, whereas a single unfit member just keeps its default. Settings files go
 * one step further: a failure is logged and the defaults are returned.
 */
#include <map>

#include "engine/core/Json.h"
#include "support/EngineTest.h"

namespace {

enum class Kind { Plain, Rare = 7 };

struct Prize {
  int amount = 5;
  void Fields(JsonFields& f) { f("amount", amount); }
};

struct Sample {
  bool flag = true;
  int count = 3;
  std::int64_t ticks = 0;
  float rate = 0.1f;
  std::string name = "none";
  Kind kind = Kind::Plain;
  Vec2 place{1, 2};
  Color tint = colors::kRed;
  std::vector<Prize> prizes;
  std::vector<std::shared_ptr<Prize>> shared;
  std::optional<Prize> bonus;
  std::map<std::string, std::vector<bool>> marks;

  // Members are written in this order, and the round-trip test compares whole texts, so its
  // literal has to follow the same order.
  void Fields(JsonFields& f) {
    f("flag", flag);
    f("count", count);
    f("ticks", ticks);
    f("rate", rate);
    f("name", name);
    f("kind", kind);
    f("place", place);
    f("tint", tint);
    f("prizes", prizes);
    f("shared", shared);
    f("bonus", bonus);
    f("marks", marks);
  }
};

TEST(Json, ARecordComesBackAsItWasWritten) {
  // The ticks value lies above 2^53 and is odd, so a detour through a double would change it.
  const std::string text =
      R"({"flag":false,"count":-4,"ticks":639000000000000001,"rate":0.3,"name":"é\"\n","kind":7,)"
      R"("place":{"x":0.5,"y":3.0},"tint":"#0000FF80","prizes":[{"amount":1}],"shared":[{"amount":9}],)"
      R"("bonus":{"amount":2},"marks":{"a":[true,false]}})";
  const auto sample = FromJson<Sample>(text);
  ASSERT_TRUE(sample);
  EXPECT_EQ(ToJson(*sample), text);
  EXPECT_EQ(ToJson(*FromJson<Sample>(ToJson(*sample, JsonLayout::Indented))), text);
}

TEST(Json, MembersOfTheWrongTypeOrRangeKeepTheirDefaults) {
  // The numbers just miss their types: 2147483648 is one above the largest int, 1e19 exceeds 64
  // signed bits and 1e39 exceeds a float. COUNT shows that keys match by case unless told
  // otherwise.
  for (const char* text :
       {"{}",
        R"({"flag":0,"count":"1","rate":[],"name":null,"place":[1],"tint":"red","prizes":{},"bonus":1})",
        R"({"count":2147483648,"ticks":1e19,"rate":1e39,"kind":1.5,"shared":[null,3],"COUNT":1})"}) {
    EXPECT_EQ(ToJson(*FromJson<Sample>(text)), ToJson(Sample())) << text;
  }
  EXPECT_EQ(FromJson<Sample>(R"({"COUNT":1})", JsonKeys::AnyCase)->count, 1);
}

TEST(Json, HostileTextIsAFailure) {
  for (const std::string& text : std::vector<std::string>{"", "[]", "null", "{\"count\":1", "{} x",
                                                          "{\"name\":\"\xFF\"}", std::string(100000, '[')}) {
    EXPECT_FALSE(FromJson<Sample>(text)) << text.substr(0, 20);
  }
  // These brackets are balanced, so it is the depth of 100 alone that gets them refused.
  EXPECT_FALSE(JsonValue::Parse(std::string(100, '[') + std::string(100, ']')));
}

TEST(Json, AnyValueIsWrittenAsValidJson) {
  // Writing repairs what JSON cannot hold: an invalid UTF-8 byte becomes U+FFFD and NaN becomes
  // null. Reading such a byte fails instead.
  JsonValue json = JsonValue::Object{{"bytes", "a\xFF"}, {"nan", std::nan("")}, {"n", 1}};
  json.Set("n", JsonValue::Array{2, "x"});
  EXPECT_EQ(json.Text(), "{\"bytes\":\"a\uFFFD\",\"nan\":null,\"n\":[2,\"x\"]}");
  // A missing member can be indexed further, and the fallback comes out at the end.
  EXPECT_EQ(json["missing"]["deeper"].AsInt(-1), -1);
}

using SettingsTest = EngineTest;

TEST_F(SettingsTest, AMalformedFileIsReportedAndGivesTheDefaults) {
  WriteAsset("settings/good.json", R"({"amount": 8})");
  // The closing brace is missing, so the 8 already read must not be used.
  WriteAsset("settings/bad.json", R"({"amount": 8)");
  EXPECT_EQ(LoadSettings<Prize>("settings/good.json").amount, 8);
  EXPECT_EQ(LoadSettings<Prize>("settings/bad.json").amount, 5);
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("settings/bad.json")));
}

}  // namespace
