/*
 * Tests the animal theme packs: the shipped data, the selection, and the random draw that follows
 * the selection. Each test starts from a fresh set of managers with Giraffe as the current theme.
 * The draws depend on that, because the current pack is left out of them.
 */
#include <set>

#include "engine/core/Json.h"
#include "support/game/SystemTest.h"
#include "themes/DinoSkinRandomizer.h"
#include "themes/tm_DBTheme.h"

namespace {

using ThemePacks = SystemTest;

TEST_F(ThemePacks, AllSixteenAnimalsShipWithTheirPictures) {
  // The names are numbered from 1 without gaps.
  for (int name = 1; name <= 16; ++name) {
    const ThemePack* pack = tm_DBTheme::Instance()->GetTheme(CharacterName(name));
    ASSERT_NE(pack, nullptr) << name;
    EXPECT_TRUE(pack->m_Head && pack->m_Neck && pack->m_Body) << name;
    EXPECT_NE(pack->m_MainBackground, Color()) << name;
  }
}

TEST_F(ThemePacks, APriceBelowNothingIsReadAsNothing) {
  EXPECT_EQ(FromJson<ThemePack>(R"({"m_Name": 2, "m_CoinToUnlock": -500})")->m_CoinToUnlock, 0);
}

TEST_F(ThemePacks, EverySelectionIsAnnouncedButAnUnknownNameChangesNothing) {
  tm_DBTheme& themes = *tm_DBTheme::Instance();
  EXPECT_EQ(themes.GetCurrentTheme().m_Name, CharacterName::Giraffe);
  int changes = 0;
  themes.sig_OnThemeChanged.Connect(*this, [&](const ThemePack&) { ++changes; });
  // Choosing Lion twice announces it twice. None has no pack, so it is just logged and Lion stays.
  for (const auto name : {CharacterName::Lion, CharacterName::Lion, CharacterName::None})
    themes.SetTheme(name);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(themes.GetCurrentTheme().m_Name, CharacterName::Lion);
  EXPECT_TRUE(log.Has("Theme not found: None"));
}

TEST_F(ThemePacks, ACycleDrawsEveryOtherPackOnceAndARebuildRestartsIt) {
  DinoSkinRandomizer& randomizer = *DinoSkinRandomizer::Instance();
  std::set<CharacterName> drawn;
  // Sixteen packs less the current Giraffe leave 15, and 15 draws with 15 different results mean
  // that none came twice.
  for (int i = 0; i < 15; ++i) drawn.insert(randomizer.GetRandomPack()->m_Name);
  EXPECT_EQ(drawn.size(), 15u);
  EXPECT_FALSE(drawn.contains(CharacterName::Giraffe));

  // One draw into the next cycle, so that the rebuild meets a cycle already begun.
  randomizer.GetRandomPack();
  randomizer.m_unlockedPacksOnly = true;
  tm_DBTheme::Instance()->SetTheme(CharacterName::Lion);
  // Giraffe is the only unlocked pack here. It can be drawn while Lion is current, and once it is
  // current itself nothing is left.
  EXPECT_EQ(randomizer.GetRandomPack()->m_Name, CharacterName::Giraffe);
  tm_DBTheme::Instance()->SetTheme(CharacterName::Giraffe);
  EXPECT_EQ(randomizer.GetRandomPack(), nullptr);
}

}  // namespace
