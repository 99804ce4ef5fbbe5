/*
 * Plays through the main menu, with its song list, its animals and the trail under the finger.
 * Coins and unlocked items are put into the live record, and the tests then buy, choose or back
 * out by scripted taps. Record shows what the game holds in memory, while Stored parses what the
 * preferences hold, so comparing against Stored proves that a purchase was saved at once. The
 * current level and theme tell which choice took effect.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/GUI.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/LevelManager.h"
#include "screens/views/MovingTextHelper.h"
#include "screens/views/SongView.h"
#include "screens/views/TrailMainMenu.h"
#include "screens/views/UIMainMenu.h"
#include "screens/views/tm_UICharacterViewController.h"
#include "support/game/GameTest.h"
#include "themes/tm_DBTheme.h"

class MainMenuTest : public GameTest {
 protected:
  static constexpr int kLanternsId = 4, kLanternsPrice = 50, kAntelopePrice = 200;

  MainMenuTest() { LaunchGame(); }

  DinoUserData& Record() { return *GSystem::instance()->dinoUserData; }
  UIMainMenu& Menu() { return *GUIManager::instance()->GetGUI<UIMainMenu>(GUIName::GUI_UIMainMenuHandler); }
  int CurrentLevel() { return LevelManager::Instance()->currentLevel.ID; }
  CharacterName CurrentAnimal() { return tm_DBTheme::Instance()->GetCurrentTheme().m_Name; }
  /// What a kill at this moment would leave.
  DinoUserData Stored() { return *FromJson<DinoUserData>(Preferences::GetString(GSystem::kDinoUserDataKey)); }
};

TEST_F(MainMenuTest, ASongIsPreviewedOnlyInItsViewAndAChoiceShowsItsBestScore) {
  const AudioSource& preview = *Menu().m_songView->m_previewAudioSource;
  Record().SetSongScore(2, 1200);
  EXPECT_FALSE(preview.IsPlaying());

  // The second tap on the same song must not start the preview over, so its position still matches
  // the 2 seconds waited.
  Play("tap Songs\ntap Neon Avenue\nwait 2\ntap Neon Avenue");
  EXPECT_NEAR(preview.Position(), 2, 0.2);
  Play("tap Select");
  EXPECT_FALSE(preview.IsPlaying());
  EXPECT_TRUE(Reads("\"Neon Avenue\" \n Best: 1200"));
}

TEST_F(MainMenuTest, ASongCostsExactlyItsPriceAndIsStoredAtOnce) {
  // One coin short; the single coin added later makes exactly the price and leaves 0.
  Record().AddCoin(kLanternsPrice - 1);
  Play("tap Songs\ntap Paper Lanterns\ntap Buy\nuntil texts Not enough coins 0.1");
  EXPECT_EQ(Record().coin(), kLanternsPrice - 1);

  Record().AddCoin(1);
  Play("tap Buy\nuntil buttons Start 0");
  EXPECT_EQ(Stored().coin(), 0);
  EXPECT_THAT(Stored().m_UnlockedSongs, testing::Contains(kLanternsId));
  Play("tap Start\nuntil player Started\nuntil level 4 0");
}

TEST_F(MainMenuTest, TheHighlightedSongIsBoughtEvenWhenItsCellHasBeenReused) {
  Record().AddCoin(1000);
  Play("tap Songs\ntap Paper Lanterns");
  // Scrolls the list far enough for the cell of Paper Lanterns to show another song. Buy has to
  // follow the highlighted song and not the cell.
  for (int drag = 0; drag < 3; ++drag)
    Play("down 300 350\nmove 300 400\nmove 300 1100\nwait 0.3\nup\nwait 0.5");
  Play("tap Buy");
  EXPECT_EQ(Record().coin(), 1000 - kLanternsPrice);
  EXPECT_EQ(CurrentLevel(), kLanternsId);
}

TEST_F(MainMenuTest, ADiamondUnlockOpensTheLevelForGoodAndLeavesNothingToPay) {
  GSystem::instance()->userData->SetCurDiamond(kLanternsPrice - 1);
  Play("tap Songs\ntap Unlock\nuntil screens 6\ntap OK\nwait 0.3");
  // Now exactly the price. The diamonds go, and the level must also be unlocked in the record that
  // the coins use, or Start would ask for payment again.
  GSystem::instance()->userData->SetCurDiamond(kLanternsPrice);
  Play("tap Unlock\nwait 0.1\nuntil diamonds 0 0");
  EXPECT_THAT(Stored().m_UnlockedSongs, testing::Contains(kLanternsId));
  Play("tap Select\ntap Start\nuntil player Started\nuntil level 4 0");
}

TEST_F(MainMenuTest, ALockedSongIsNeitherKeptOnBackingOutNorStarted) {
  Play("tap Songs\ntap Paper Lanterns\nback\nuntil buttons Start 0");
  EXPECT_FALSE(Shows(GUIName::GUI_UIQuitGameHandler));
  // Builds the menu's item again, to show that the locked song was not kept as the current level.
  Menu().GenerateItem();
  EXPECT_EQ(CurrentLevel(), 1);

  // Makes a locked level current behind the menu's back. Start then has to lead to the song list,
  // with Buy on offer, and not into the game.
  LevelManager::Instance()->SetLevel(LevelManager::Instance()->GetLevels().back());
  Play("tap Start\nuntil buttons Buy 0\nuntil buttons Escape Velocity 0");
  EXPECT_FALSE(Shows(GUIName::GUI_UIMainGameHandler));
}

TEST_F(MainMenuTest, AnAnimalIsASilhouetteUntilItIsBought) {
  Play(
      "tap Animals\nwait 0.6\ndown 600 700\nmove 560 700\nmove 330 700\nup\nuntil texts Antelope: Unlock "
      "me!!! 1");
  // The reference is kept across the purchase, so the check below sees the same picture change
  // from black to its own colours.
  const Image& head = *Scene::Current().Find("Antelope")->Get<tm_UICharacterViewController>()->m_head;
  EXPECT_EQ(head.color, colors::kBlack);
  Play("tap Buy");
  // There are no coins yet, so Buy changes nothing and the animal in use stays.
  EXPECT_EQ(CurrentAnimal(), CharacterName::Giraffe);

  Record().AddCoin(kAntelopePrice);
  Play("tap Buy\nuntil buttons Start 0");
  EXPECT_EQ(head.color, colors::kWhite);
  EXPECT_EQ(CurrentAnimal(), CharacterName::Antelope);
  EXPECT_EQ(Stored().coin(), 0);
  EXPECT_THAT(Stored().m_UnlockedCharacter, testing::Contains(CharacterName::Antelope));
}

TEST_F(MainMenuTest, BackingOutOnALockedAnimalBringsBackTheOneOfTheEntry) {
  // Unlocked in the record without paying, so that scrolling to it makes it current.
  Record().Unlock(*tm_DBTheme::Instance()->GetTheme(CharacterName::Antelope));
  Play("tap Animals\nwait 0.6\ntap Antelope\nwait 0.6");
  EXPECT_EQ(CurrentAnimal(), CharacterName::Antelope);
  Play("tap Camel\ntap Close\nwait 1");
  // Camel is locked. Closing goes back to the animal in use on entry, not to Antelope, the last
  // valid one on the way.
  EXPECT_EQ(CurrentAnimal(), CharacterName::Giraffe);
}

TEST_F(MainMenuTest, TheTrailLiesUnderTheFingerAndGoesHalfASecondAfterIt) {
  const auto& trail = *Scene::Current().FindFirst<TrailMainMenu>();
  Play("down 300 700\nmove 320 700\nmove 400 800");
  EXPECT_TRUE(trail.trailHolder->IsActive());
  // Compares with the last point of the drag and allows less than one unit of distance.
  EXPECT_LT(glm::distance(Vec2(trail.trails->Position()), Vec2(400, 800)), 1);
  Play("up\nwait 0.6");
  EXPECT_FALSE(trail.trailHolder->IsActive());
}

TEST_F(MainMenuTest, OnlyANameWiderThanItsBoxScrolls) {
  SceneObject& box = AddRect(Menu().Object(), "Box").SetSize({300, 60}).Object();
  auto& marquee = box.Add<MovingTextHelper>();
  marquee.text1 = box.AddChild("First").Add<Label>();
  marquee.text2 = box.AddChild("Second").Add<Label>();
  // "Hey" fits into the width of 300 and stays put. The long name moves by 1 a frame, which makes
  // -10 after ten frames, and only then is the second label in use.
  for (const auto& [name, moved] : {std::pair{"Hey", 0}, {"A name that is far too long", -10}}) {
    marquee.SetSongNameAndInit(name);
    Frames(10);
    EXPECT_NEAR(marquee.text1->Box().AnchoredPosition().x, moved, 0.01);
    EXPECT_EQ(marquee.text2->IsLive(), moved != 0);
  }
}
