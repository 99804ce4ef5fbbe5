// Buying, unlocking and equipping in the two shops, and the free diamonds, by touches.

#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "gameplay/level/LevelManager.h"
#include "profile/economy/EconomyTest.h"
#include "profile/economy/ShopItems.h"
#include "profile/economy/figure/MCSkinChanger.h"
#include "profile/economy/figure/MCWeaponChanger.h"
#include "support/game/ABTests.h"
#include "support/game/SentEvents.h"

using namespace RUverevave::ABTest;
using testing::ElementsAre;

namespace {

// Blades and skins share one range of ids, so the same ownership check serves both.
constexpr int kKatana = 1, kEmber = 2, kFrost = 3, kPip = 6, kRobot = 8;

// Searches the roots of the current scene in turn and returns the first match. It throws when
// there is none, so a test stops with a reason and callers get a plain reference.
template <class T>
T& OnFigure() {
  for (const auto& root : Scene::Current().Roots()) {
    if (T* found = root->GetInChildren<T>(true)) return *found;
  }
  throw std::runtime_error("The figure has not been built");
}

// Gives names in the order of the children, so a comparison with a single name also proves that
// nothing else is shown.
std::vector<std::string> ShownChildren(const SceneObject& parent) {
  std::vector<std::string> names;
  for (const auto& child : parent.Children()) {
    if (child->IsActiveSelf()) names.push_back(child->name);
  }
  return names;
}

auto WornSkins() { return ShownChildren(OnFigure<MCSkinChanger>().Object()); }

}  // namespace

// The parameter is the menu's button for the shop.
class EitherShopTest : public EconomyTest, public testing::WithParamInterface<const char*> {};

TEST_P(EitherShopTest, OneDiamondTooFewBuysNothingAndExactlyEnoughBuys) {
  LaunchWithScriptedAds();
  // Katana costs 100 diamonds, so the test tries one below the price and then the price itself.
  Profile().SetCurDiamond(99);
  for (const char* button : {GetParam(), "Katana", "Buy"}) Tap(button);
  EXPECT_TRUE(Reads("Not enough diamonds."));
  EXPECT_EQ(Profile().curDiamond(), 99);
  EXPECT_FALSE(Profile().IsShopItemUnlocked(kKatana));
  Tap("OK");

  Profile().SetCurDiamond(100);
  Tap("Buy");
  // A bought blade is put on at once, which leaves neither Buy nor Equip to offer.
  EXPECT_FALSE(Offers("Buy") || Offers("Equip"));
  EXPECT_EQ(Saved()->curDiamond(), 0);
  EXPECT_TRUE(Saved()->IsShopItemUnlocked(kKatana));
  EXPECT_EQ(Saved()->currentWeapon, kKatana);

  // Blade 0 is owned without a purchase and can be equipped straight away.
  Tap("Saber");
  Tap("Equip");
  EXPECT_EQ(Saved()->currentWeapon, 0);
}

TEST_P(EitherShopTest, AVideoCreditsTheItemThatItWasAskedFor) {
  LaunchWithScriptedAds();
  // Frost is marked while the video for Ember is pending. The credit must follow the item that was
  // marked at the request, so Frost still reads (0/2) afterwards.
  for (const char* button : {GetParam(), "Ember", "Watch video", "Frost"}) Tap(button);
  WatchVideo();
  EXPECT_EQ(Saved()->GetShopItemWatched(kEmber), 1);
  EXPECT_TRUE(Reads("(0/2)"));

  // This time the shop is closed before the video ends. The second credit completes Ember's two,
  // and the blade is unlocked and worn without the shop being open.
  for (const char* button : {"Ember", "Watch video", "Close"}) Tap(button);
  WatchVideo();
  EXPECT_EQ(Saved()->currentWeapon, kEmber);
  EXPECT_TRUE(Saved()->IsShopItemUnlocked(kEmber));
  EXPECT_EQ(Saved()->GetShopItemWatched(kFrost), 0);
}

INSTANTIATE_TEST_SUITE_P(Both, EitherShopTest, testing::Values("Shop", "Loadout"));

using ShopTest = EconomyTest;

TEST_F(ShopTest, ThreeVideosUnlockASkinAndOneClosedEarlyDoesNotCount) {
  // The ads are not scripted here, so the video is ended by its own Close button. Tapped at once
  // it counts as closed early; after 5.6 seconds, as below, it counts as watched.
  LaunchGame();
  for (const char* button : {"Shop", "Skins", "Robot", "Watch video", "Close"}) Tap(button);
  EXPECT_TRUE(Reads("Play ads is failed."));
  Tap("OK");

  for (int watched = 0; watched < 3; ++watched) {
    // The first pass also shows that the video closed early was not counted, and the skin must not
    // change before the third.
    EXPECT_TRUE(Reads(fmt::format("({}/3)", watched)));
    EXPECT_EQ(Profile().currentMC, kPip);
    Play("tap Watch video\nwait 5.6\ntap Close\nwait 1");
  }
  EXPECT_FALSE(Offers("Watch video"));
  EXPECT_TRUE(Saved()->IsShopItemUnlocked(kRobot));
  EXPECT_EQ(Saved()->currentMC, kRobot);

  std::vector<std::string> steps;
  for (const SentEvent& event : SentEvents::Named("shop_item_unlock"))
    steps.push_back(event.Text("unlock_progress") + "/" + event.Text("unlock_type"));
  // The video closed early must leave no event, so there are three and not four.
  EXPECT_THAT(steps, ElementsAre("1Ads/3Ads", "2Ads/3Ads", "3Ads/3Ads"));
}

TEST_F(ShopTest, AnUnlockStartsTheMenusSongOnlyInTheSkinShopAndOnlyInItsTest) {
  using Option = ABTestOption::ABTEST_PLAY_ONUNLOCK_SHOPITEM;
  struct Case {
    const char* shop;
    // Without a value the player is not put in the test at all, which must act like OFF.
    std::optional<int> option;
    /// Bought, or unlocked by its two videos.
    const char* blade;
    bool starts;
  };
  // Each case takes a different blade, so an unlock from an earlier round cannot get in the way.
  for (const auto& [shop, option, blade, starts] : {Case{"Shop", Option::ON, "Katana", true},
                                                    {"Shop", Option::ON, "Ember", true},
                                                    {"Shop", Option::OFF, "Kama", false},
                                                    {"Shop", std::nullopt, "Frost", false},
                                                    {"Loadout", Option::ON, "Carrot", false},
                                                    {"Loadout", Option::ON, "Candy", false}}) {
    SCOPED_TRACE(fmt::format("{} {} {}", shop, option.value_or(-1), blade));
    LaunchWithScriptedAds();
    if (option) PutPlayerInABTest(ABTestName::ABTEST_PLAY_ONUNLOCK_SHOPITEM, *option);
    Profile().SetCurDiamond(1000);
    // A known song is chosen first, so that the level that starts can be compared with it.
    const std::int64_t chosen = LevelManager::Instance()->GetLevels().at(2).ID;
    Play(fmt::format("song {}", chosen));
    for (const char* button : {shop, blade}) Tap(button);
    // Buy on the screen tells a blade with a price from one that takes two videos.
    if (Offers("Buy")) {
      Tap("Buy");
    } else {
      for (int video = 0; video < 2; ++video) {
        EXPECT_FALSE(Offers("Equip")) << "a song starts only on the unlock";
        Tap("Watch video");
        WatchVideo();
      }
    }

    EXPECT_EQ(shop_items::WithId(Saved()->currentWeapon)->DisplayName, blade);
    EXPECT_EQ(SentEvents::Named("shop_item_unlock").back().Text("place"), "songlist");
    // The song must start exactly in the cases marked so; in the others the player must not be
    // running.
    EXPECT_EQ(playtest->Read("player") == JsonValue("Started"), starts);
    EXPECT_EQ(Shows(14) || Shows(19), !starts) << "the shop makes way for the song";
    if (starts) EXPECT_EQ(playtest->Read("level"), JsonValue(chosen));
  }
}

TEST_F(ShopTest, EveryItemHasAnIconAndALookAndAPreviewEndsWithTheVisit) {
  LaunchGame();
  Tap("Shop");
  const auto& hands = OnFigure<MCWeaponChanger>();
  for (const ShopData& item : shop_items::InDisplayOrder()) {
    SCOPED_TRACE(item.DisplayName);
    // A width above zero shows that the icon's file was found and read.
    EXPECT_GT(Sprite::Load(item.FileName).Size().x, 0);
    shop_items::Preview(item);
    // The preview needs frames to reach the figure before its children are read.
    Frames(2);
    if (!shop_items::IsBlade(item)) {
      // Exactly one skin may show, so the one previewed before must be hidden again.
      EXPECT_THAT(WornSkins(), ElementsAre(item.DisplayName));
      continue;
    }
    // A blade is held in both hands, and each copy needs its own trail.
    for (const auto& hand : {hands.weaponPlaceholder_L, hands.weaponPlaceholder_R}) {
      EXPECT_THAT(ShownChildren(*hand), ElementsAre(item.DisplayName));
      EXPECT_TRUE(hand->GetInChildren<TrailRenderer>());
    }
  }
  // Leaving the shop drops the last preview, and the figure is back in what is really equipped.
  Play("back\nwait 0.5\ntap Loadout\nwait 0.5");
  EXPECT_THAT(WornSkins(), ElementsAre("Pip"));
  EXPECT_THAT(ShownChildren(*hands.weaponPlaceholder_R), ElementsAre("Saber"));
}

TEST_F(ShopTest, AShopOpenedAgainOffersNothingForAnItemThatIsNoLongerMarked) {
  LaunchWithScriptedAds();
  for (const char* shop : {"Shop", "Loadout"}) {
    // The second visit must not remember the mark from the first: Buy returns only when Katana is
    // tapped again.
    for (const char* button : {shop, "Katana", "Close", shop}) Tap(button);
    EXPECT_FALSE(Offers("Buy")) << shop;
    Tap("Katana");
    EXPECT_TRUE(Offers("Buy")) << shop;
    Tap("Close");
  }
}

TEST_F(ShopTest, OnlyAWatchedVideoEarnsFreeDiamonds) {
  LaunchWithScriptedAds();
  Profile().SetCurDiamond(4000);
  Tap("Diamonds");
  Tap("Free");
  // A video closed early leaves the balance at 4000; the one watched below adds 5.
  ads->CloseVideoEarly();
  Wait(1);
  EXPECT_EQ(Profile().curDiamond(), 4000);

  Tap("Free");
  WatchVideo();
  EXPECT_EQ(Saved()->curDiamond(), 4005);
  EXPECT_TRUE(Reads("4005"));
  // The old number must be gone as well, or the screen would show two balances.
  EXPECT_FALSE(Reads("4000"));
  Tap("Close");
  // Another screen must show the new balance too.
  Tap("Discovery");
  EXPECT_TRUE(Reads("4005"));
}
