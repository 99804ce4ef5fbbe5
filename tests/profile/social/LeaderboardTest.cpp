/*
 * Drives the leaderboard screen with scripted taps, as a player would, and checks which rows,
 * pictures and overlays result. The fixture opens the screen and reads its list back as text. The
 * tests feed it from a local backend behind a loopback server, from canned envelopes, or from a
 * handler that replies according to the request's path. A canned answer is put in place before the
 * screen opens, because opening it sends the request. The last test leaves the screen out and
 * fills a bare RankUI list by hand.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/UiRect.h"
#include "framework/GUI.h"
#include "framework/MessageBus.h"
#include "profile/social/FriendItemController.h"
#include "profile/social/LoginBtnControl.h"
#include "profile/social/RankUI.h"
#include "profile/social/SocialTest.h"
#include "profile/social/UILeaderboard.h"
#include "scenes/screens/social/SocialScreens.h"
#include "sdk/backend/LocalBackend.h"
#include "support/LoopbackServer.h"
#include "support/game/SentEvents.h"

namespace {

using ParseVumo::RankProfile;
using testing::ElementsAre;

class LeaderboardTest : public SocialTest {
 protected:
  static constexpr int kScreen = GUIName::GUI_UILeaderboardHandler;

  // The screen must have been opened before this is called, as the lookup is dereferenced
  // unchecked.
  static ListView& List() { return *GUIManager::instance()->GetGUI<UILeaderboard>(kScreen)->loopListView; }
  // For ranking rows alone: the separator's cell has no FriendItemController, so its index would
  // dereference null.
  static FriendItemController& Item(int index) { return *List().CellAt(index)->Get<FriendItemController>(); }
  static Sprite AccountPicture() {
    return GUIManager::instance()
        ->GetHandler(kScreen)
        ->guiObject->GetInChildren<LoginBtnControl>()
        ->loginImg->sprite;
  }
  /// "name score", with a star on the player's own.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    // Asks for an Item at every index, so it suits rankings of ten rows or fewer, which have no
    // separator.
    for (int i = 0; i < List().Count(); ++i) {
      const bool isOwn = Item(i).backGroundSelf->IsLive();
      rows.push_back(Item(i).friendNameText->Text() + " " + Item(i).scoreText->Text() + (isOwn ? "*" : ""));
    }
    return rows;
  }
  void Open() { Play("tap Leaderboard\nwait 0.5"); }
  void OpenWith(const std::vector<RankProfile>& rows) {
    BackendAnswers(Envelope(1, ToJsonValue(rows)));
    Open();
  }
};

TEST_F(LeaderboardTest, APlayerFindsTheirScoreAmongEverybodyAndAmongFriends) {
  // Declared before the server, the folders outlive it, and one of them holds the backend's
  // database.
  TempFolder backendFolder, secondDevice;
  LoopbackServer server;
  server.Handle("/functions/", LocalBackend::Handler(backendFolder / "backend.db"));
  WriteAsset("settings/backend.json", "{\"serverURL\": \"" + server.Url("/") + "\"}");
  LaunchGame();
  LogInAs("Stranger");
  const std::string best = std::to_string(PlayRun(4));
  EXPECT_EQ(server.Count("/functions/UpdateUserData"), 1);

  // Bo plays before logging in, and Cy goes on from Bo's profile.
  options.dataFolder = secondDevice.Path();
  // A relaunch on another data folder stands for a second device: nobody is logged in there, while
  // the server keeps Stranger's score.
  LaunchGame();
  const std::string least = std::to_string(PlayRun(1));
  Open();
  GiveName("Bo");
  DismissDialog("Login success");
  // Bo's run came before the login, so the row shows that logging in passes the score on. The
  // highest score comes first: four catches beat one.
  EXPECT_THAT(Rows(), ElementsAre("Stranger " + best, "Bo " + least + "*"));
  EXPECT_NE(Item(0).avatar->sprite, Item(0).originalAva);
  const Sprite bosPicture = AccountPicture();
  Play("tap Friends");
  DismissDialog("No friends");
  Play("tap Close\nwait 0.3");

  LogInAs("Cy");
  const std::string middle = std::to_string(PlayRun(2));
  Open();
  EXPECT_THAT(Rows(), ElementsAre("Stranger " + best, "Cy " + middle + "*", "Bo " + least));
  EXPECT_NE(AccountPicture(), bosPicture);
  Play("tap Friends\nwait 0.3");
  // Bo, who signed in on this device, counts as Cy's friend; Stranger, who signed in under the
  // other data folder, does not.
  EXPECT_THAT(Rows(), ElementsAre("Cy " + middle + "*", "Bo " + least));
  EXPECT_EQ(SentEvents::Named("leaderboard_select").size(), 2u);
}

TEST_F(LeaderboardTest, TheAccountButtonFollowsTheLoginMessageOnlyWhileItIsShown) {
  LaunchGame();
  LogInAs("Ada");
  BackendAnswers(Envelope(1, JsonValue::Array{}));
  Open();
  LoginBtnControl& account =
      *GUIManager::instance()->GetHandler(kScreen)->guiObject->GetInChildren<LoginBtnControl>();
  EXPECT_NE(AccountPicture(), account._originalLoginAvatar);
  EXPECT_FALSE(account.LoginButton->IsInteractable());

  // The message is announced by hand while Ada stays signed in, so the change can come from the
  // message alone.
  Quendral::Utils::MessageBus::Annouce(Quendral::Utils::Message(MessageBusType::USER_FB_LOGIN, false));
  Frames(3);
  EXPECT_EQ(AccountPicture(), account._originalLoginAvatar);
  EXPECT_TRUE(account.LoginButton->IsInteractable());

  // A hidden button that still listened would be switched off by the login message, as it was when
  // the screen opened with Ada signed in.
  account.Object().SetActive(false);
  Quendral::Utils::MessageBus::Annouce(Quendral::Utils::Message(MessageBusType::USER_FB_LOGIN, true));
  Frames(3);
  EXPECT_TRUE(account.LoginButton->IsInteractable());
}

TEST_F(LeaderboardTest, ALongRankingHasASeparatorAndScrollsToThePlayer) {
  LaunchGame();
  LogInAs("Ada");
  std::vector<RankProfile> rows;
  for (int rank = 1; rank <= 25; ++rank)
    rows.push_back({.facebook_name = "Row" + std::to_string(rank), .rank = rank});
  // Index 11 is rank 12, so the player's own row lies beyond the separator.
  rows[11].facebook_id = Profile().facebookID;
  OpenWith(rows);
  // Twenty-five rows and the separator, which takes cell 10. Ranks up to 10 sit in cell rank - 1
  // and later ones in cell rank, so Row11 is in cell 11 and the player's Row12 in cell 12.
  EXPECT_EQ(List().Count(), 26);
  EXPECT_EQ(List().CellAt(10)->Get<FriendItemController>(), nullptr);
  EXPECT_EQ(Item(11).friendNameText->Text(), "Row11");
  EXPECT_TRUE(Reads("Row12") && Reads("Row9"));
  EXPECT_FALSE(Reads("Row7"));
}

TEST_F(LeaderboardTest, OnlyARankingOfMoreThanTenRowsHasASeparatorAndItFollowsTheTenthRow) {
  LaunchGame();
  LogInAs("Ada");
  // The two sides of the limit: ten rows give ten cells, eleven give twelve with the separator in
  // cell 10.
  for (const int count : {10, 11}) {
    SCOPED_TRACE(count);
    std::vector<RankProfile> rows;
    std::vector<std::string> expected;
    for (int rank = 1; rank <= count; ++rank) {
      rows.push_back({.facebook_name = "Row" + std::to_string(rank), .rank = rank});
      if (rank == 11) expected.push_back("separator");
      expected.push_back(rows.back().facebook_name);
    }
    OpenWith(rows);
    std::vector<std::string> cells;
    for (int i = 0; i < List().Count(); ++i) {
      const auto* item = List().CellAt(i)->Get<FriendItemController>();
      cells.push_back(item ? item->friendNameText->Text() : "separator");
    }
    EXPECT_EQ(cells, expected);
    // Closed here so that the next round's tap opens the screen anew and requests the new rows.
    Play("tap Close\nwait 0.3");
  }
}

TEST_F(LeaderboardTest, TextsFromTheBackendAreNeitherMarkupNorPaths) {
  LaunchGame();
  LogInAs("Ada");
  // The first row's texts would do something if they were interpreted: an id shaped like a request
  // path, a name with a colour tag, a country code that climbs out of its folder. The second row
  // has no name, which must read "Guest".
  OpenWith({{.facebook_id = "me/friends",
             .facebook_name = "<color=red>Eve",
             .rank = 1,
             .countryCode = "../art/icons/coin"},
            {.rank = 7, .countryCode = "VN"}});
  EXPECT_FALSE(Item(0).friendNameText->Style().markup);
  EXPECT_FALSE(Item(0).flag->sprite);
  EXPECT_FALSE(log.Has("error on getting avatar"));
  EXPECT_EQ(Item(1).friendNameText->Text(), "Guest");
  EXPECT_EQ(Item(1).flagGlyph->Text(), "🇻🇳");
  // Rank 1 shows the image at index 0 and rank 7 the one at index 3.
  EXPECT_TRUE(Item(0).rankImage[0]->IsLive() && Item(1).rankImage[3]->IsLive());
}

TEST_F(LeaderboardTest, ABackendThatNeverAnswersLeavesNoOverlayUp) {
  LaunchGame();
  LogInAs("Ada");
  BackendAnswers(std::nullopt);
  Open();
  EXPECT_TRUE(Shows(kOverlay));
  Play("until texts \"No scores\" 10");
  EXPECT_FALSE(Shows(kOverlay));

  Play("tap Close\nwait 0.3");
  Open();
  // Hidden while its request is still open, the screen must take the overlay down itself, as no
  // answer will come to do it.
  GUIManager::instance()->HideGUI(kScreen);
  Wait(0.3);
  EXPECT_FALSE(Shows(kOverlay));
}

TEST_F(LeaderboardTest, EachAnswerGoesToItsOwnRequest) {
  LaunchGame();
  // Rankings carry the request's own path as the name, so a callback that received another
  // request's answer would show the wrong path.
  Web::Serve("backend", [](const ServedRequest& request) {
    if (request.path.ends_with("SongScoreUpdate")) return Envelope(2);
    if (request.path.ends_with("UpdateUserData")) return Envelope(-102);
    return Envelope(1, ToJsonValue(std::vector<RankProfile>{{.facebook_name = request.path}}));
  });
  std::string global, friends;
  // Empty until a callback runs, which tells a callback that was never made from one that reported
  // a failure.
  std::optional<ProfileHandler::Status> scoreUpload, profileUpload;
  ParseServer& server = *ParseServer::Instance();
  server.GetSongRanking(1, 0, [&](const auto& result) { global = result.data.at(0).facebook_name; });
  server.GetSongFriendRanking(1, 0, {},
                              [&](const auto& result) { friends = result.data.at(0).facebook_name; });
  server.UpdateSongScore(1, 5, [&](const auto& result) { scoreUpload = result.status; });
  server.UpdateUserData(Profile(), [&](const auto& result) { profileUpload = result.status; });
  Frames(3);
  EXPECT_EQ(global, "/functions/GetEachSongRanking");
  EXPECT_EQ(friends, "/functions/QueryLevelRankFriendsInParse");
  // A conflict is no answer to an upload: the caller's own wait ends it.
  EXPECT_EQ(scoreUpload, std::nullopt);
  EXPECT_EQ(profileUpload, ProfileHandler::Status::Error);
}

TEST_F(LeaderboardTest, APlainRankingOpensAtThePlayerWhenItIsAmongTheFirstRows) {
  LaunchGame();
  // The list knows the player's own row by this id, which show gives to one row.
  Profile().facebookID = "ada";
  SceneObject& layer = NewObject("Ranks");
  layer.Add<Canvas>(100);
  auto& list = AddRect(layer, "Rows").Stretch().Object().Add<ListView>();
  list.AddTemplate({RankUI::kRowTemplate, BuildRankRow});
  auto& ranking = layer.Add<RankUI>();
  ranking.loopListView = list;
  Frames();

  // Replaces the row at playerIndex by one with the player's id and a score but no name, and keeps
  // its rank in step: index 8 gets rank 9. An index outside the rows throws.
  const auto show = [&](int count, int playerIndex) {
    std::vector<RankProfile> rows;
    for (int i = 0; i < count; ++i)
      rows.push_back({.facebook_name = "P" + std::to_string(i + 1), .rank = i + 1});
    rows.at(playerIndex) = {.facebook_id = "ada", .score = 4321, .rank = playerIndex + 1};
    ranking.Show(rows);
    Frames(2);
  };
  const auto sees = [](const std::string& text) {
    return std::ranges::count(ui_probe::VisibleTexts(), text) > 0;
  };
  const auto row = [&](int index) -> FriendItemController& {
    return *list.CellAt(index)->Get<FriendItemController>();
  };

  // Two rows stay above the player's, which reads "Guest" without a name and stands out.
  show(30, 8);
  // Unlike the leaderboard screen, RankUI adds no separator, so thirty rows are thirty cells.
  EXPECT_EQ(list.Count(), 30);
  EXPECT_TRUE(sees("P7") && sees("Guest") && sees("4321") && sees("P12"));
  EXPECT_FALSE(sees("P6"));
  EXPECT_TRUE(row(8).backGroundSelf->IsLive());
  EXPECT_FALSE(row(7).backGroundSelf->IsLive());
  EXPECT_TRUE(row(8).rankImage[3]->IsLive() && row(8).rankText->Text() == "9");
  for (const SceneObject* cell : list.Cells()) EXPECT_NE(cell->Get<FriendItemController>(), nullptr);

  // A player far down is not met while the list opens, and one near the top leaves it where it starts.
  for (const int playerIndex : {25, 1}) {
    SCOPED_TRACE(playerIndex);
    // The call before left the list scrolled, so seeing P1 also shows that Show returns to the
    // top. With the player at index 1 there are not even two rows above to keep, so nothing is
    // scrolled away.
    show(30, playerIndex);
    EXPECT_TRUE(sees("P1"));
    EXPECT_TRUE(row(0).rankImage[0]->IsLive());
  }
}

}  // namespace
