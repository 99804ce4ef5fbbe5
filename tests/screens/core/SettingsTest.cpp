/*
 * Plays through the settings screen and the screens reached from it: switches, language picker,
 * links, sign-in, rating, quitting and the forced update. Tests send scripted taps and then
 * compare what is visible with what the profile, the audio source or the host recorded. Several
 * launch the game a second time to see what was saved, so device options and assets have to be set
 * before the launch that should read them.
 */
#include "engine/audio/AudioSource.h"
#include "engine/device/Host.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/UiRect.h"
#include "framework/GUI.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/GSystem.h"
#include "profile/social/CloudResultCodes.h"
#include "screens/core/UISettings.h"
#include "sdk/Sdk.h"
#include "sdk/device/Vibrator.h"
#include "support/game/LevelTest.h"
#include "support/game/SentEvents.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Claims to be present and counts the calls to Play, whatever their pattern, so a test can tell
// how often the device would have vibrated.
struct CountingVibrator : Vibrator {
  bool IsPresent() override { return true; }
  void Play(const std::vector<std::int64_t>&, int) override { ++pulses; }
  void Cancel() override {}

  int pulses = 0;
};

class SettingsTest : public LevelTest {
 protected:
  // Looked up on each call and not kept, so it stays right after a second launch.
  static UserData& Profile() { return *GSystem::instance()->userData; }
  static bool IsMusicMuted() { return SoundManager::instance()->GetAudioSource(0)->mute; }

  // Launches the game each time, so a second call in a test is a restart and not just a way back
  // to the screen.
  void OpenSettings() {
    LaunchGame();
    Play("tap Settings\nuntil screens 15");
  }
  // Expects the settings screen to be up already. The wait comes first so that a screen still
  // closing is out of the way of the tap.
  void OpenRating() { Play("wait 0.3\ntap Rate us\nuntil screens 10"); }
};

TEST_F(SettingsTest, TheSwitchesActAtOnceAndLastAcrossLaunches) {
  OpenSettings();
  Profile().vibrationOn = false;
  // The screen is closed and opened again so that it takes in the vibration setting changed behind
  // its back. Each tap then flips a switch: vibration ends on and the other three end off.
  Play(
      "back\nwait 0.3\ntap Settings\nuntil screens 15\ntap Music\ntap Sound\ntap Vibration\ntap Stage "
      "effects");
  EXPECT_TRUE(IsMusicMuted());

  OpenSettings();
  EXPECT_TRUE(IsMusicMuted());
  EXPECT_FALSE(Profile().isEnableSFX || Profile().isEnableVisualScene);
  EXPECT_TRUE(Profile().vibrationOn);
  Play("tap Music");
  EXPECT_FALSE(IsMusicMuted());
}

TEST_F(SettingsTest, TheMusicAndSoundSwitchesEachShowAndChangeOnlyTheirOwnSetting) {
  // Pointers to members name the setting and the parts of a switch, so one check serves both
  // switches.
  struct Switch {
    const char* name;
    bool UserData::*setting;
    Ref<SceneObject> UISettings::*on;
    Ref<SceneObject> UISettings::*off;
    Ref<UiRect> UISettings::*knob;
  };
  const Switch music{"Music", &UserData::isEnableBGSound, &UISettings::musicOn, &UISettings::musicOff,
                     &UISettings::musicHandle};
  const Switch sound{"Sound", &UserData::isEnableSFX, &UISettings::soundOn, &UISettings::soundOff,
                     &UISettings::soundHandle};
  // What the switch shows by its track and the end its knob stands at, and what the profile holds.
  const auto state = [](const Switch& of) {
    const auto& settings = *GUIManager::instance()->GetGUI<UISettings>(GUIName::GUI_UISettingsHandler);
    const bool on = (settings.*of.on)->IsActive(), off = (settings.*of.off)->IsActive();
    const float knob = (settings.*of.knob)->Pivot().x;
    // Track and knob have to agree: the knob's pivot is near 1 when on and near 0 when off.
    // Anything between, such as a knob still sliding, gives "?", which matches no expected text.
    const char* shown = on && !off && knob > 0.99f   ? "shows on"
                        : !on && off && knob < 0.01f ? "shows off"
                                                     : "?";
    return std::string(shown) + (Profile().*of.setting ? ", stores on" : ", stores off");
  };
  // Running both orders catches a switch wired to the other's setting. The first round leaves
  // music on and sound off, which is just the state the second one starts from.
  for (const auto& [first, second] : {std::pair{music, sound}, {sound, music}}) {
    SCOPED_TRACE(first.name);
    LaunchGame();
    Profile().*first.setting = false;
    Play("tap Settings\nuntil screens 15\nwait 0.4");
    EXPECT_EQ(state(first), "shows off, stores off");
    EXPECT_EQ(state(second), "shows on, stores on");
    Play(std::string("tap ") + first.name + "\nwait 0.4");
    EXPECT_EQ(state(first), "shows on, stores on");
    EXPECT_EQ(state(second), "shows on, stores on");
    Play(std::string("tap ") + second.name + "\nwait 0.4");
    EXPECT_EQ(state(first), "shows on, stores on");
    EXPECT_EQ(state(second), "shows off, stores off");
  }
}

TEST_F(SettingsTest, TheDeviceVibratesOnlyWhileItsSwitchIsOn) {
  LaunchGame();
  // Put in place after the launch and before the first catch, so that each catch the test waits
  // for meets the counter.
  const auto& vibrator = Sdk::Install<Vibrator, CountingVibrator>();
  Profile().vibrationOn = false;
  StartChart({{0}, {1}, {9}});
  Play("until catches 1");
  EXPECT_EQ(vibrator.pulses, 0);
  Profile().vibrationOn = true;
  Play("until catches 2");
  // Only the second catch counts, as the first came while the switch was off.
  EXPECT_EQ(vibrator.pulses, 1);
}

TEST_F(SettingsTest, EveryLabelFollowsAChangeOfLanguage) {
  // Walks through the same screens each time and gathers the texts visible at each stop, repeats
  // included.
  const auto tour = [&] {
    std::vector<std::string> texts;
    for (const char* step : {"wait 0", "tap Leaderboard", "back\nwait 0.3\nback",
                             "back\nwait 0.3\ntap Settings", "tap Rate us", "back"}) {
      Play(std::string(step) + "\nwait 0.4");
      for (const std::string& text : ui_probe::VisibleTexts()) texts.push_back(text);
    }
    return texts;
  };
  LaunchGame();
  // The screens are visited in the old language first, so that their labels already hold its texts
  // when the language changes.
  tour();
  Play("tap Language\nwait 0.3\ntap Japanese\nwait 0.3\nback\nwait 0.3");
  const auto afterTheChange = tour();
  // Proves that the language did change. Without it, two tours in English would agree just as
  // well.
  EXPECT_THAT(afterTheChange, Contains("ステージ演出"));

  // A launch in that language has never shown another. Its menu may have more buttons.
  LaunchGame();
  // A label left in the old language would be a text that the fresh launch does not show, and so
  // break the subset.
  EXPECT_THAT(afterTheChange, testing::IsSubsetOf(tour()));
}

TEST_F(SettingsTest, ThePickerLightsTheCurrentLanguageAndFollowsAChoice) {
  // The languages whose button shows the lit face.
  const auto lit = [] {
    const Sprite on = Sprite::Load("art/settings/language_on");
    std::vector<std::string> names;
    // A button counts as lit when its image has the same sprite as the loaded one, so the check is
    // on the picture and not on the profile.
    for (const SceneObject* button : ui_probe::VisibleButtons()) {
      const Image* face = button->GetInChildren<Image>(true);
      if (face && face->sprite == on) names.push_back(button->name);
    }
    return names;
  };
  OpenSettings();
  Play("tap Language\nwait 0.4");
  EXPECT_THAT(lit(), ElementsAre("English"));
  Play("tap Japanese\nwait 0");
  EXPECT_THAT(lit(), ElementsAre("Japanese")) << "while the panel fades out";
  Play("wait 0.4\ntap Language\nwait 0.4");
  EXPECT_THAT(lit(), ElementsAre("Japanese"));

  OpenSettings();
  Play("tap Language\nwait 0.4");
  EXPECT_THAT(lit(), ElementsAre("Japanese")) << "after a launch";
  Play("tap German\nwait 0.4\nback\nwait 0.3\ntap Settings\nuntil screens 15\ntap Language\nwait 0.4");
  EXPECT_THAT(lit(), ElementsAre("German")) << "on another visit";
}

TEST_F(SettingsTest, ALinkWithoutAnAddressAndTheLoginInChinaAreHidden) {
  // Only one address is given, and both the file and the language are set before the launch. The
  // privacy policy and the rating go for want of a link, the login and the account because of the
  // language.
  WriteAsset("settings/links.json", R"({"termsOfUse": "https://example.org/terms"})");
  options.device.language = "ChineseSimplified";
  OpenSettings();
  for (const char* hidden : {"Privacy policy", "Rate us", "Log in", "Account"}) {
    EXPECT_THAT(ui_probe::VisibleButtonNames(), Not(Contains(hidden)));
  }
  Play("tap Terms of use");
  EXPECT_THAT(Host::OpenedLinks(), ElementsAre("https://example.org/terms"));
}

TEST_F(SettingsTest, ThePhoneSignInShowsOnlyOnAPhoneThatIsNotAndroid) {
  for (const auto& [platform, shown] : {std::pair{Platform::Android, false}, {Platform::IOS, true}}) {
    options.device.platform = platform;
    OpenSettings();
    Play("wait 0.3");
    // Value turns the matcher into a bool, so one line can expect the button on one platform and
    // its absence on the other.
    EXPECT_EQ(testing::Value(ui_probe::VisibleButtonNames(), Contains("Log in with this phone")), shown);

    // A sign-in's answer shows one of the two rows again, which Android hides as soon as it starts.
    UISettings& settings = *GUIManager::instance()->GetGUI<UISettings>(GUIName::GUI_UISettingsHandler);
    // The failure comes first and must bring back the sign-in row, then the success must bring the
    // other. On Android neither may stay in view.
    settings.OnLogin_Apple_CallBack(CloudResultCodes::FAILED);
    Play("wait 0.1");
    EXPECT_EQ(testing::Value(ui_probe::VisibleButtonNames(), Contains("Log in with this phone")), shown);
    settings.OnLogin_Apple_CallBack(CloudResultCodes::STATUS_CODE_OK);
    Play("wait 0.1");
    EXPECT_EQ(testing::Value(ui_probe::VisibleTexts(), Contains("Login success")), shown);
  }
}

TEST_F(SettingsTest, ALowRatingAsksForFeedbackAndAHighOneOpensTheStore) {
  OpenSettings();
  OpenRating();
  // The line between low and high runs between Star3 and Star4. Star3 is reported as 2 and leads
  // to the feedback box without opening a link.
  Play("tap Star3\ntap Rate");
  EXPECT_THAT(ui_probe::VisibleButtonNames(), Not(Contains("Later"))) << "the box covers the whole rating";
  Play("tap Feedback\ntype Too fast\nwait 0.1\ntap Send\nwait 1");
  EXPECT_TRUE(Profile().isNeverShowRating);
  EXPECT_EQ(SentEvents::Named("user_rating").at(0).Summary(),
            R"(user_rating(user_review_number="2", user_review_text="Too fast"))");
  EXPECT_TRUE(Host::OpenedLinks().empty());

  // The same launch goes on, so the rating can still be opened by hand after isNeverShowRating was
  // set.
  OpenRating();
  Play("tap Star4\ntap Rate\nwait 1");
  EXPECT_EQ(Host::OpenedLinks().size(), 1u);
  EXPECT_EQ(Profile().numberOfPlayToShowRating, 9999);
  EXPECT_FALSE(Shows(10));
}

TEST_F(SettingsTest, PuttingOffTheRatingMovesItsNextOffer) {
  OpenSettings();
  struct Case {
    int songs;
    std::string leave;
    int nextOffer;
  };
  for (const auto& [songs, leave, nextOffer] :
       {Case{3, "back", 3}, {3, "tap Later", 5}, {4, "tap Close", 5}, {5, "tap Later", 9999}}) {
    // Only the number of songs matters here, so the list is resized instead of played through.
    Profile().listSongPlayed.resize(songs);
    OpenRating();
    // At five songs the screen reads Cancel, yet the step still finds the button by the name
    // Later. Putting it off then moves the offer to 9999 instead of 5.
    EXPECT_EQ(Reads("Cancel"), songs == 5);
    Play(leave);
    EXPECT_EQ(Profile().numberOfPlayToShowRating, nextOffer) << songs << " songs, " << leave;
  }
}

TEST_F(SettingsTest, TheBackKeyAsksBeforeQuitting) {
  LaunchGame();
  // Cancelling must leave the game running and the back key able to ask again, hence the second
  // round before OK.
  Play("back\nuntil screens 29\ntap Cancel\nwait 0.3\nback\nuntil screens 29");
  EXPECT_FALSE(engine->IsQuitRequested());
  Play("tap OK");
  EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(SettingsTest, NothingClosesTheForcedUpdate) {
  LaunchGame();
  // The back key must neither close the screen nor bring up screen 29, the question about
  // quitting. Update is pressed twice to show that the screen also outlasts its own button.
  Play("show 26\nback\ntap Update\nwait 0.2\ntap Update\nwait 0.6");
  EXPECT_TRUE(Shows(26));
  EXPECT_FALSE(Shows(29));
  EXPECT_EQ(Host::OpenedLinks().size(), 2u) << "each press opens the page";
}

}  // namespace
