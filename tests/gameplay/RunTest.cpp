/*
 * Plays runs from start to end and checks what the player sees, what the run counts and what is
 * stored. A test starts a chart or a level text, moves the game on with Play and PlayTo, and reads
 * the screens, the counters and the saved progress. Tests that must change the game's state before
 * the level begins call LaunchGame first. In the charts an entry is a time, then optionally a lane
 * and a duration; without a lane the note is caught by a player who does not move, while one in
 * lane 0 is missed.
 */
#include <fmt/ranges.h>

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/JsonValue.h"
#include "engine/ui/Label.h"
#include "framework/GUI.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/GSystem.h"
#include "gameplay/play/AutoDetectLatency.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/NeckExpander.h"
#include "profile/economy/EarningCoinEffect.h"
#include "screens/core/UIMainGame.h"
#include "support/game/LevelTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RunTest : public LevelTest {
 protected:
  // The record that the running game holds. Stored reads it back from storage instead, so the two
  // together tell what is saved from what is only in memory.
  static DinoUserData& Progress() { return *GSystem::instance()->dinoUserData; }
  static AudioSource& Music() { return *SoundManager::instance()->GetAudioSource(0); }
  /// A new record, and a failure, when none is stored: the test goes on to say what is missing.
  static std::unique_ptr<DinoUserData> Stored() {
    auto stored = DinoUserData::LoadData<DinoUserData>(GSystem::kDinoUserDataKey);
    if (stored) return stored;
    ADD_FAILURE() << "No progress is stored";
    return std::make_unique<DinoUserData>();
  }
  // The times come in the order of the spawner's list and cover only the balls in play, not notes
  // still to be spawned.
  static std::vector<float> TimesInPlay() {
    std::vector<float> times;
    for (const auto& ball : Spawner().ballList) times.push_back(ball->timeAppear);
    return times;
  }
  bool HasButton(const char* name) const {
    const JsonValue buttons = playtest->Read("buttons");
    return std::ranges::count(buttons.Items(), JsonValue(name)) > 0;
  }
  // Causes no miss itself: the chart must have a note ahead that goes uncaught. It returns once
  // play is running again.
  void MissAndContinue() { Play("until buttons Continue\ntap Continue\nuntil player Started 0.1"); }
};

TEST_F(RunTest, TheThirdMissEndsTheRunAndItsScoreAndCoinsAreSavedAtOnce) {
  // The first note lasts 1.35, which makes 14 segments, and at 4 points each they give the 56
  // expected below. The three notes in lane 0 are the misses, and the one at 30 keeps the pass
  // from ending.
  StartChart({{0.5, 2, 1.35}, {3, 0}, {6, 0}, {9, 0, 0.5}, {30}});
  std::vector<int> ended;
  // Each call adds three numbers, so the match against one triple further down also proves that
  // the signal came only once.
  Loop().onRunEnded.Connect(*this, [&](const LevelAsset& level, const Gameplay::Run& run) {
    ended.insert(ended.end(), {level.ID, run.score, run.coins});
  });

  // The Continue button must appear between 1.2 and 1.4 seconds after the miss.
  Play("until player Paused\nwait 1.2");
  EXPECT_FALSE(HasButton("Continue"));
  Play("wait 0.2");
  EXPECT_TRUE(Reads("It's Okay") && Reads("x 1") && Reads("56"));
  MissAndContinue();
  Play("until screens 31\nuntil buttons Continue");
  EXPECT_TRUE(Reads("It's OK To Not Be OK") && Reads("x 0"));
  MissAndContinue();

  // One long frame carries several segments over the dead line; they are one miss.
  PlayTo(8.9);
  // Lives go from 2 to 1 and 0 over the first two misses; the third takes them to -1, which
  // finishes the run.
  Play("hitch 1\nuntil player Finished 0\nuntil lives -1 0");
  // Storage is read before the result screen is awaited, because the save may not depend on it.
  EXPECT_EQ(Stored()->GetSongScore(1), 56);
  EXPECT_EQ(Stored()->coin(), 5);
  EXPECT_EQ(Stored()->m_LastSongPlayed, 1);

  Play("pause\nresume\nuntil screens 2 1.3");
  EXPECT_FALSE(HasButton("Home"));
  Play("until buttons Home 2.1");
  const SceneObject& coins = *Scene::Current().FindFirst<EarningCoinEffect>()->coinEffectHolder;
  EXPECT_EQ(coins.ChildCount(), 5U);
  Wait(2);
  EXPECT_EQ(coins.ChildCount(), 0U);
  EXPECT_TRUE(Reads("New best!"));
  EXPECT_NEAR(Animal().GetBodyPos().y, 0, 1e-3);
  EXPECT_THAT(ended, ElementsAre(1, 56, 5));
  // The coins were already stored when the run ended, so the coin effect may not add them a second
  // time.
  EXPECT_EQ(Progress().coin(), 5);

  Play("tap Home\nuntil player Prepare 0\nuntil lives 2 0\nuntil score 0 0");
  EXPECT_EQ(Animal().neckExpander->GetCurrentNeckCount(), 1);
  EXPECT_EQ(Animal().charObj->LocalPosition(), Vec3(0));
}

TEST_F(RunTest, ARunWithoutACatchIsUnrankedAndKeepsTheBestScore) {
  LaunchGame();
  Progress().SetSongScore(1, 77);
  StartChart({{1, 0}, {30}});
  // With no life in reserve the first miss ends the run, without an offer to continue.
  ThePlayer().life = 0;
  Play("until texts Unranked");
  EXPECT_TRUE(Reads("77"));
  EXPECT_FALSE(Reads("New best!"));
  EXPECT_EQ(Stored()->GetSongScore(1), 77);
}

TEST_F(RunTest, AMissClearsTheNearNotesAndContinuingRestartsAllTheRest) {
  StartChart({{1, 0}, {2}, {3.5}, {3.75}, {4}, {30}});
  Play("until buttons Continue");
  // The miss of the note at 1 has cleared those at 2 and 3.5 and left the later two. The one at 30
  // is not spawned yet.
  EXPECT_THAT(TimesInPlay(), ElementsAre(3.75f, 4.0f));
  MissAndContinue();
  PlayTo(4.1);
  EXPECT_EQ(Loop().CurrentRun().catches, 2);
}

TEST_F(RunTest, AMissOnALongNoteClearsItWholeTheSegmentsNotYetMadeIncluded) {
  // At 0.1 each, this note has 100 segments and runs until 11, so a miss at its head comes before
  // the later ones are made.
  StartChart({{1, 0, 10}, {20}});
  MissAndContinue();
  // The note is long over by 16 and the one at 20 is not in play yet, so any height found here
  // would be a leftover segment.
  PlayTo(16);
  EXPECT_THAT(Spawner().Heights(), IsEmpty());
  Play("until catches 1 5\nuntil lives 1 0");
}

TEST_F(RunTest, MissingTheLastNoteOfAPassLeavesTheNextPassWhole) {
  StartChart({{0.5}, {1}, {4, 0}});
  MissAndContinue();
  EXPECT_EQ(Loop().CurrentRun().pass, 2);
  // Two catches come from the first pass and two from the second, so the clearing after the miss
  // has taken none of the next pass's early notes.
  Play("until catches 4 5\nuntil lives 1 0");
}

TEST_F(RunTest, EachPassIsFasterAndIsAnnounced) {
  StartChart({{1}});
  std::vector<int> passes;
  Loop().onPassStarted.Connect(*this, [&](int pass) { passes.push_back(pass); });
  Play("until pass 4\nwait 2.1");
  EXPECT_THAT(passes, ElementsAre(2, 3, 4));
  // The second pass runs at 1.2 times the speed and the fourth at 1.6, which turns a tempo of 120
  // into 192.
  EXPECT_TRUE(Reads("Speed Up!\n(x1.6)"));
  EXPECT_TRUE(Reads("192"));
}

TEST_F(RunTest, TheTempoShownIsTheOneThatPlayKeepsToWhateverTheLevelStates) {
  // The tempo is held between 40 and 300, and 0 or less counts as 120. The speed-up comes after
  // that limit, so 300 may become 360, and 101 becomes 121.2, shown as 121.
  for (const auto& [bpm, first, second] : {std::tuple{2'147'483'647, "300", "360"},
                                           {2'000'000'000, "300", "360"},
                                           {301, "300", "360"},
                                           {39, "40", "48"},
                                           {0, "120", "144"},
                                           {-7, "120", "144"},
                                           {101, "101", "121"}}) {
    StartChart({{1}}, bpm);
    const Label& tempo = *ThePlayer().uiMainGame()->tempoText;
    EXPECT_EQ(tempo.Text(), first) << bpm;
    Play("until pass 2");
    EXPECT_EQ(tempo.Text(), second) << bpm;
  }
}

TEST_F(RunTest, PausingHoldsEverythingAndResumingSparesTheFourOldestSegments) {
  // Resuming removes the four notes in lane 0, which would otherwise be missed. The last two stay
  // and are caught with both lives left.
  StartChart({{1, 0}, {1.2, 0}, {1.4, 0}, {1.6, 0}, {1.8}, {2}, {30}});
  PlayTo(-0.1);
  EXPECT_FALSE(HasButton("Pause"));
  PlayTo(0.5);
  Play("tap Pause\nuntil screens 8 1");
  const JsonValue clock = playtest->Read("clock"), heights = playtest->Read("segments");
  // Neither the back command nor two seconds of waiting may move the clock or the segments.
  Play("back\nwait 2");
  EXPECT_EQ(playtest->Read("clock"), clock);
  EXPECT_EQ(playtest->Read("segments"), heights);
  EXPECT_FALSE(Music().IsPlaying());

  Play("tap Resume");
  EXPECT_THAT(TimesInPlay(), ElementsAre(1.8f, 2.0f));
  Play("until catches 2 2\nuntil lives 2 0");
}

TEST_F(RunTest, ResumingDuringTheLeadInIsSilentUntilTheMusicIsDue) {
  StartChart({{30}});
  // The resume command leaves the game paused, so the Resume button has to be tapped as well.
  Play("wait 0.3\npause\nresume\nwait 0.3\ntap Resume");
  PlayTo(-0.1);
  EXPECT_FALSE(Music().IsPlaying());
  PlayTo(0.1);
  EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(RunTest, TheMusicRunsAheadOfTheClockByTheMeasuredLatency) {
  LaunchGame();
  // The measurement must be over before the value is set, or its own result could replace it.
  ASSERT_TRUE(RunUntil(AutoDetectLatency::isDetectCompleted));
  AutoDetectLatency::timeLatency = 0.12f;
  StartChart({{30}});
  // With a latency of 0.12 the music is due at -0.12 on the clock: silent at -0.14, playing at
  // -0.11.
  PlayTo(-0.14);
  EXPECT_FALSE(Music().IsPlaying());
  PlayTo(-0.11);
  EXPECT_TRUE(Music().IsPlaying());
  Play("wait 1\ntap Pause\nwait 1\ntap Resume");
  // After a pause the music must be ahead by the same 0.12 again, not just at the first start.
  EXPECT_NEAR(Music().Position(), ThePlayer().playerTime + 0.12, 1e-3);
}

TEST_F(RunTest, ALevelThatStartsInTheBackgroundWaitsForThePlayer) {
  LaunchGame();
  // The level is started while the game is in the background. Ten seconds later the player must be
  // found paused, with the note still there to catch.
  Play("pause\nstart\nwait 10\nresume\nuntil player Paused 0\ntap Resume\nuntil catches 1");
}

TEST_F(RunTest, NothingOfAnAbandonedRunReachesIntoTheNext) {
  WriteAsset("settings/play.json", R"({"MC_MOVE_SCALE_X": 2.5, "NOTE_DROP_SPEED": 5, "OFFSET_START_ROAD": 0.5,
                                       "REMOVE_WHEN_DIE_TIME": 2.5})");
  StartChart({{0.2}, {0.5, 0}, {30}});
  Play("until player Paused\nwait 0.1");
  // The run is left 0.1 seconds after the miss, while what the miss set going is still pending.
  Loop().OnHomeButton();
  GUIManager::instance()->HideGUI(GUIName::GUI_UITouchToContinue);
  // The note at 0.2 scored, but a run that is abandoned stores nothing.
  EXPECT_EQ(Stored()->GetSongScore(1), 0);

  // The miss's clearing and both fades would fall due in the first second of this run.
  StartChart({{1}, {1.5}, {30}});
  PlayTo(2);
  // Two catches at 4 points make 8, so nothing of the first run's score is left in it.
  Play("until catches 2 0\nuntil score 8 0\nuntil lives 2 0");
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(Music().volume, 1);
}

// Without a block the key is left out altogether, which is not the same as a block of 0.
std::string ShortNote(double time, std::optional<int> block) {
  const std::string at = block ? fmt::format(R"("block": {}, )", *block) : "";
  return fmt::format(R"({{"name": "dino", {}"timeAppear": {}}})", at, time);
}
// The end is a time, not a length: equal to the start it makes an empty note, and before the start
// a reversed one.
std::string LongNote(double time, int block, double end) {
  return fmt::format(R"({{"name": "dino", "block": {}, "timeAppear": {}, "notes": [{{"timeAppear": {}}}]}})",
                     block, time, end);
}
std::string LevelOf(const std::vector<std::string>& notes) {
  return fmt::format(R"({{"gameData": {{"notes": [{}]}}}})", fmt::join(notes, ", "));
}

// A level is refused only for what play cannot do: a note that it makes where a finger could catch it lies
// beyond reach, or it makes nothing to catch. What it leaves out, or makes far below the view, it plays as it
// always did.
TEST_F(RunTest, ALevelIsRefusedOnlyForWhatPlayCannotDoAndTheRestPlayAsTheyAlwaysDid) {
  struct Played {
    int catches, lives, score;
  };
  // When played is empty, the level must be refused.
  struct Case {
    const char* what;
    std::string level;
    std::optional<Played> played;
  };
  // Six catches are two in each of the three passes before the fourth, and 4 points each make 24.
  const Played sixCaught{6, 2, 24}, threeCaught{3, 2, 12};
  const std::vector<Case> cases{
      {"unreadable", "{", {}},
      {"no note", Chart({}), {}},
      {"ends before it begins", Chart({{-1}}), {}},
      {"too many segments", Chart({{1, 2, 20'000}}), {}},
      {"only an empty long note", LevelOf({LongNote(1, 17, 1)}), {}},
      {"only empty or reversed long notes", LevelOf({LongNote(1, 17, 1), LongNote(2, 17, 1.5)}), {}},
      {"an empty long note, and one made past its catch",
       LevelOf({ShortNote(-50, 17), LongNote(1, 17, 1)}),
       {}},
      {"an empty long note, and one past its catch at each pass's start",
       LevelOf({ShortNote(-2.7, 17), LongNote(1, 17, 1)}),
       {}},
      {"block 13", Chart({{1}, {2, -2}}), {}},
      {"block 21", Chart({{1, 6}}), {}},
      {"a long note at block 21", LevelOf({LongNote(1, 21, 2), ShortNote(2, 17)}), {}},
      {"block 100", LevelOf({ShortNote(1, 17), ShortNote(2, 100)}), {}},
      {"no block", LevelOf({ShortNote(1, 17), ShortNote(2, {})}), {}},
      {"an empty long note at block 21", LevelOf({ShortNote(1, 17), LongNote(2, 21, 2), ShortNote(3, 17)}),
       sixCaught},
      {"a reversed long note", LevelOf({ShortNote(1, 17), LongNote(2, 15, 1.5), ShortNote(3, 17)}),
       sixCaught},
      {"block 21 long before the start", LevelOf({ShortNote(-50, 21), ShortNote(1, 17), ShortNote(2, 17)}),
       sixCaught},
      {"a catch only in the lead-in", LevelOf({ShortNote(-1, 17), LongNote(1, 17, 1)}), threeCaught},
      {"a catch only in the lead-ins of later passes", LevelOf({ShortNote(-2.6, 17), LongNote(1, 17, 1)}),
       threeCaught},
  };
  LaunchGame();
  // All cases share one launch, so each must leave the game in a state from which the next can
  // start.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const int lastPlayed = Progress().m_LastSongPlayed;
    Levels().currentLevel.textAsset.text = each.level;
    Levels().StartLevel();
    if (!each.played) {
      // A refusal shows a message, and after OK the player must be back at Prepare. The level may
      // not be recorded as the last one played.
      Play("until texts \"cannot be played\" 1\nwait 0.3\ntap OK\nwait 0.3\nuntil player Prepare 0");
      EXPECT_FALSE(Shows(GUIName::GUI_UIMainGameHandler));
      EXPECT_EQ(Progress().m_LastSongPlayed, lastPlayed);
      continue;
    }
    // Following is switched off as soon as the fourth pass begins, before the counters are read.
    Play("until player Started 0.1\nfollow on\nuntil pass 4\nfollow off");
    EXPECT_EQ(Loop().CurrentRun().catches, each.played->catches);
    EXPECT_EQ(ThePlayer().GetLife(), each.played->lives);
    EXPECT_EQ(Animal().GetScore(), each.played->score);
  }
}

TEST_F(RunTest, TheNextLaunchOpensOnTheLevelPlayedLastUnlessItIsNotPacked) {
  LaunchGame();
  Play("song 3");
  StartLevel();
  // Starting the level is enough for it to be remembered; nothing has to be caught or finished.
  Loop().OnHomeButton();
  LaunchGame();
  Play("until level 3 0");

  // No packed level has this ID. It can still be played, but the next launch must fall back to
  // level 1.
  Levels().currentLevel.ID = 9000;
  StartChart({{0.5}, {30}});
  Play("until catches 1");
  Loop().OnHomeButton();
  LaunchGame();
  Play("until level 1 0");
}

}  // namespace
