/*
 * Exercises the popups that offer songs for a video, suggest a song and let the player choose a
 * mode, all inside a launched game. A test sets the player's option and profile, then opens a
 * popup through GUIManager or finishes a run that leads to it. Scripted taps and scripted ads
 * drive it from there. The results are read from the screen, the live profile, the saved
 * preferences and the sent events, so a popup that looks right but saves nothing still fails.
 */
#include "engine/core/Json.h"
#include "engine/device/Preferences.h"
#include "engine/net/Web.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/GUI.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/StarGroup.h"
#include "screens/discovery/SongQueries.h"
#include "screens/views/UISongModeSelection.h"
#include "screens/views/UISongOffer.h"
#include "screens/views/UISongSuggest.h"
#include "support/game/ABTests.h"
#include "support/game/LevelTest.h"
#include "support/game/ScriptedAds.h"
#include "support/game/SentEvents.h"

using namespace RUverevave::ABTest;
using testing::ElementsAre;
using testing::IsEmpty;

// A video unlocks the songs 5, 7, 9 and 11 of the shipped catalogue.
class SongPopupsTest : public LevelTest {
 protected:
  using Option = ABTestOption::ABTEST_SONG_OFFER;
  static constexpr int kOffer = GUIName::GUI_UISongOfferHandler,
                       kSuggestion = GUIName::GUI_UISongSuggestHandler,
                       kModes = GUIName::GUI_UISongModeSelectionHandler;

  // Launches first and puts the player into the offer's test afterwards. Calling it again within a
  // test launches the game again, and ads then points at the newly installed script.
  void LaunchWithOption(int option) {
    meetsSongOffer = true;
    LaunchGame([this] { ads = &ScriptedAds::Install(); });
    PutPlayerInABTest(ABTestName::ABTEST_SONG_OFFER, option);
  }
  // The half second gives a popup time to open, or to close itself again when it has nothing to
  // show.
  void Open(int screen, const GUIParams& parameters = {}) {
    GUIManager::instance()->ShowGUI(screen, parameters);
    Wait(0.5);
  }
  // Takes away exactly the life the player has, so the run is lost whatever the starting life. It
  // then waits for the Home button, because the offer is due only on the way back to the menu.
  void LoseARun() {
    StartChart({{0.5, 0}});
    ThePlayer().AddLife(-ThePlayer().GetLife());
    Play("until screens 2\nuntil buttons Home\ntap Home\nwait 0.5");
  }
  static UserData& Profile() { return *GSystem::instance()->userData; }
  // Reads the saved text and not the live profile, so an unlock that was never saved does not
  // count.
  static UserData::Ids StoredUnlocks() {
    return FromJson<UserData>(Preferences::GetString(UserData::saveName))->listSongIDUnlocked;
  }

  ScriptedAds* ads = nullptr;
};

TEST_F(SongPopupsTest, TheOfferOpensOnceAfterAFinishedRunAndNotForOptionOff) {
  LaunchWithOption(Option::OFF);
  LoseARun();
  EXPECT_FALSE(Shows(kOffer));

  LaunchWithOption(Option::ONE_SONG);
  // A run left through the pause menu is not a finished one, so the return home brings no offer.
  Play("tap Start\nwait 2.5\ntap Pause\nwait 0.3\ntap Home\nwait 0.5");
  EXPECT_FALSE(Shows(kOffer));

  // Another popup opened by the same return home keeps the offer away, even though this run was
  // finished.
  Levels().onBackToHome.Connect(*this, [] { GUIManager::instance()->ShowGUI(GUIName::GUI_UIRatingHandler); });
  LoseARun();
  EXPECT_FALSE(Shows(kOffer));

  LaunchWithOption(Option::ONE_SONG);
  Profile().sessionCount = 1;  // too early for a blade offer
  LoseARun();
  // Compares the whole list of open screens, so a further popup beside the offer would fail here
  // too.
  EXPECT_EQ(playtest->Read("screens").Text(), "[1,20,24]");
  Play("tap No thanks");

  LaunchWithOption(Option::ONE_SONG);
  LoseARun();
  EXPECT_FALSE(Shows(kOffer));
  // The events are counted over the whole test: one appearance and one refusal, although several
  // runs were finished.
  EXPECT_EQ(SentEvents::Named("popup_suggest_appear").size(), 1u);
  EXPECT_EQ(SentEvents::Named("popup_suggest_cancel").size(), 1u);
}

TEST_F(SongPopupsTest, AVideoUnlocksExactlyTheOfferedSongsOnBothSides) {
  LaunchWithOption(Option::ONE_SONG);
  Open(kOffer);
  EXPECT_TRUE(Reads("Snowglobe Waltz") && Reads("Teacup Orchestra"));
  Play("tap Unlock\nwait 0.1");
  ads->WatchVideo();
  Play("until texts Unlock new songs successfully 1\nwait 0.3\ntap OK\nwait 0.3");
  // With one song on offer only 5 is unlocked, the first of the four that a video can unlock.
  EXPECT_THAT(StoredUnlocks(), ElementsAre(5));

  PutPlayerInABTest(ABTestName::ABTEST_SONG_OFFER, Option::THREE_SONG);
  Open(kOffer);
  Play("tap Unlock\nwait 0.1");
  ads->WatchVideo();
  Wait(0.5);
  // Song 5 is already owned, so the three-song offer moves on to 7, 9 and 11.
  EXPECT_THAT(StoredUnlocks(), ElementsAre(5, 7, 9, 11));
  // The second side is the player's progress record, saved under its own key. It may hold further
  // songs, hence the superset, while the profile's list has to match exactly.
  const auto progress = FromJson<DinoUserData>(Preferences::GetString(GSystem::kDinoUserDataKey));
  EXPECT_THAT(progress->m_UnlockedSongs, testing::IsSupersetOf({5, 7, 9, 11}));
  EXPECT_FALSE(Shows(kOffer));
}

// The picture is looked up by the name without blanks; the name itself keeps them.
TEST_F(SongPopupsTest, TheOffersShowEachArtistsNameWithItsBlanksAndItsOwnPicture) {
  LaunchWithOption(Option::ONE_SONG);
  // The words before the artist's name must not reach the card: "Original by Koi Pond Club" is
  // expected as "Koi Pond Club", in the label and as the picture's name.
  SongQueries::WithId(7)->singer = "Original by Koi Pond Club";
  const auto expectCard = [](const SongCard& card, std::string_view artist) {
    EXPECT_EQ(card.artistName->Text(), artist);
    EXPECT_EQ(card.coverImg->sprite.Name(), artist);
  };
  Open(kOffer);
  const auto& view = *GUIManager::instance()->GetGUI<UISongOffer>(kOffer);
  expectCard(view.singleCard, "Teacup Orchestra");
  Play("tap No thanks\nwait 0.3");

  PutPlayerInABTest(ABTestName::ABTEST_SONG_OFFER, Option::THREE_SONG);
  Open(kOffer);
  // No song has been unlocked, so the cards begin with the same song as the single card and go on
  // in catalogue order.
  expectCard(view.threeCards[0], "Teacup Orchestra");
  expectCard(view.threeCards[1], "Koi Pond Club");
  expectCard(view.threeCards[2], "Maple Picnic");
}

// The option is read when the video ends and not when the popup opens. After a switch to OFF or
// ONE_SONG in between, the success message still appears but the list of unlocked songs stays
// empty.
TEST_F(SongPopupsTest, AWatchedVideoUnlocksWhatThePlayersOptionOffersWhenItEnds) {
  LaunchWithOption(Option::THREE_SONG);
  // Neither the three songs of this opening, nor a one-song offer that has never been made.
  for (const int optionThen : {Option::OFF, Option::ONE_SONG}) {
    PutPlayerInABTest(ABTestName::ABTEST_SONG_OFFER, Option::THREE_SONG);
    Open(kOffer);
    Play("tap Unlock\nwait 0.1");
    PutPlayerInABTest(ABTestName::ABTEST_SONG_OFFER, optionThen);
    ads->WatchVideo();
    Play("until texts Unlock new songs successfully 1\nwait 0.3\ntap OK\nwait 0.3");
    EXPECT_THAT(Profile().listSongIDUnlocked, IsEmpty()) << optionThen;
  }
}

TEST_F(SongPopupsTest, WithoutAWatchedVideoNothingIsUnlocked) {
  LaunchWithOption(Option::THREE_SONG);
  Open(kOffer);
  ads->hasVideo = false;
  // With no video to show, the tap leads to another screen, and going back from it finds the offer
  // still open. A video that was asked for and then fails closes the offer instead.
  Play("tap Unlock\nuntil screens 22 1\nback\nwait 0.3");
  EXPECT_TRUE(Shows(kOffer));

  ads->hasVideo = true;
  Play("tap Unlock\nwait 0.1");
  ads->FailVideo();
  Play("until texts Failed to unlock new songs\nwait 0.3");
  EXPECT_FALSE(Shows(kOffer));
  EXPECT_THAT(Profile().listSongIDUnlocked, IsEmpty());
}

TEST_F(SongPopupsTest, WithTooFewSongsTheOfferAndTheSuggestionEndClosed) {
  LaunchWithOption(Option::THREE_SONG);
  // Of 5, 7, 9 and 11 only 7 and 11 are left, one too few for three cards. The offer closes itself
  // but still counts as shown.
  Profile().listSongIDUnlocked = {5, 9};
  Open(kOffer);
  EXPECT_TRUE(Profile().alreadyShownSongOffer);
  // Now all four are owned, which leaves the suggestion no song to name.
  Profile().listSongIDUnlocked = {5, 7, 9, 11};
  Open(kSuggestion);
  EXPECT_FALSE(Shows(kOffer) || Shows(kSuggestion));
  // The menu must take taps again once both popups have closed themselves.
  Play("tap Songs");
}

TEST_F(SongPopupsTest, TheSuggestionNamesTheLastPlayerButOneAsPlainText) {
  LaunchGame();
  // Serves a ranking made of these names, ranked 1, 2, 3 in the order given. Each call replaces
  // the earlier answer.
  const auto rank = [](std::vector<std::string> names) {
    JsonValue::Array rows;
    for (const std::string& name : names)
      rows.push_back(JsonValue::Object{{"facebook_name", name}, {"rank", int(rows.size()) + 1}});
    const JsonValue answer = JsonValue().Set("result", JsonValue::Object{{"result_code", 1}, {"data", rows}});
    // The handler runs after this helper has returned, so it keeps its own copy of the answer.
    Web::Serve("backend", [answer](const auto&) { return WebResponse{200, answer.Text()}; });
  };
  // A ranking of one has no last but one, and the popup closes.
  rank({"Ada"});
  Open(kSuggestion);
  EXPECT_FALSE(Shows(kSuggestion));

  rank({"Ada", "<color=red>Bo</color>", "Cy"});
  Open(kSuggestion);
  const auto& view = *GUIManager::instance()->GetGUI<UISongSuggest>(kSuggestion);
  EXPECT_TRUE(Reads("Snowglobe Waltz"));
  // Bo is second of three and carries colour tags in the name. No parsed span may be red, and the
  // tag's text must survive stripping, which shows that the name was escaped. Bo's rank 2 stands
  // in the same line.
  EXPECT_THAT(Markup::Parse(view.rank->Text()),
              testing::Not(testing::Contains(testing::Field(&TextSpan::color, colors::kRed))));
  EXPECT_THAT(Markup::Strip(view.rank->Text()),
              testing::AllOf(testing::HasSubstr("red>Bo"), testing::HasSubstr(": 2 ")));

  Play("tap Accept");  // no song has been in play yet
  EXPECT_EQ(SentEvents::Named("play_song_reference_to_interstitial_ads").size(), 1u);
  // With no song in play, accepting sends its event but leaves the suggestion open.
  EXPECT_TRUE(Shows(kSuggestion));
}

TEST_F(SongPopupsTest, TheModeSelectionShowsOneSongsResultsAndKeepsItsCaller) {
  LaunchGame();
  // Song 3 gets one point on easy and two stars on hard. Its other results stay at their defaults
  // and must not appear as "0 pts".
  Profile().listSessionData.push_back(
      std::make_shared<SessionData>(SessionData{.songID = 3, .pointEasy = 1, .starCountHard = 2}));
  std::vector<GameMode> chosen;
  const UISongModeSelection::ModeChosen note = [&](GameMode mode) { chosen.push_back(mode); };
  Open(kModes, {note, std::int64_t(3)});
  const auto& view = *GUIManager::instance()->GetGUI<UISongModeSelection>(kModes);
  // Counts the stars lit at the moment of the call, so the same lambda serves again after the view
  // has been reopened for another song.
  const auto hardStars = [&] {
    return std::ranges::count_if(view.starGroupHard->listStarActive,
                                 [](const auto& star) { return star->IsActive(); });
  };
  EXPECT_TRUE(Reads("1 pts") && !Reads("0 pts"));
  EXPECT_EQ(hardStars(), 2);
  Play("tap Nightmare\nwait 0.3");

  PutPlayerInABTest(ABTestName::ABTEST_ENDLESS_MODE, ABTestOption::ABTEST_ENDLESS_MODE::ACTIVE);
  // Opened without parameters, the view still shows song 3 and still reports to the earlier
  // callback, which is how Easy ends up behind Nightmare in the same vector.
  Open(kModes);
  EXPECT_TRUE(Reads("Easy - Endless") && Reads("1 pts"));
  Play("tap Easy\nwait 0.3");
  EXPECT_THAT(chosen, ElementsAre(GameMode::Nightmare, GameMode::Easy));

  // Song 4 has no results, so the points and the two stars left from song 3 must be cleared from
  // the reused view.
  Open(kModes, {note, std::int64_t(4)});
  EXPECT_FALSE(Reads("pts"));
  EXPECT_EQ(hardStars(), 0);
}
