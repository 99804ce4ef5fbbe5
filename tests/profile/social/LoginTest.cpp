/*
 * Checks how logging in and out, failed logins, and conflicts between a device's profile and its
 * cloud copy end for the player. LoginTest stays on one device with the default backend or
 * scripted answers. ConflictTest puts two data folders in front of one local backend, and its
 * SetUp leaves each test at the open conflict screen. The test then picks a side or leaves the
 * conflict unresolved, and looks at the profile, the overlay or the requests that the server
 * counted.
 */
#include "engine/audio/AudioSource.h"
#include "framework/sound/SoundManager.h"
#include "profile/social/SocialNetworkManager.h"
#include "profile/social/SocialTest.h"
#include "sdk/backend/LocalBackend.h"
#include "support/LoopbackServer.h"
#include "support/game/SentEvents.h"

namespace {

using LoginTest = SocialTest;

TEST_F(LoginTest, ASignInLastsAcrossLaunchesUntilTheLogOut) {
  LaunchGame();
  LogInAs("Ada");
  const std::string id = Profile().facebookID;
  EXPECT_EQ(Profile().facebookName, "Ada");
  EXPECT_THAT(SentEvents::Named("account_login").at(0).Summary(), testing::HasSubstr("success"));

  LaunchGame();
  // Two empty ids would otherwise pass the next check.
  EXPECT_NE(id, "");
  EXPECT_EQ(SocialNetworkManager::Instance()->UserID(), id);
  OpenSettings();
  Play("tap Log out\nwait 0.7\nuntil buttons \"Log in\" 0");
  EXPECT_FALSE(Shows(kOverlay));
  EXPECT_EQ(SocialNetworkManager::Instance()->UserID(), "");

  Play("tap Account\nwait 0.3\ntap Account Ada");
  DismissDialog("Login success");
  Play("until buttons \"Log out\" 0");
  EXPECT_EQ(Profile().facebookID, id);
}

TEST_F(LoginTest, EveryFailureEndsInTheDialogWithNoOverlayUp) {
  LaunchGame();
  OpenSettings();
  // Ends at a Log in button again, from which the next cause can start.
  const auto expectFailure = [&](const char* cause) {
    SCOPED_TRACE(cause);
    DismissDialog("Login fails");
    EXPECT_FALSE(Shows(kOverlay));
    EXPECT_FALSE(Shows(kConflict));
    EXPECT_FALSE(ParseServer::IsProfileReconciled());
    Play("until buttons \"Log in\" 0");
  };
  for (const char* cancel : {"tap Cancel", "back"}) {
    Play(std::string("tap Log in\nwait 0.3\n") + cancel);
    expectFailure(cancel);
  }
  ParseServer::Instance()->Login({}, nullptr, LoginPlatform::Apple);
  expectFailure("a platform without a sign-in");

  // Code 2 announces a conflict, but without data there is no cloud copy to offer, so it must end
  // as a failure and not on the conflict screen.
  const std::pair<const char*, std::optional<WebResponse>> answers[]{
      {"no such account", Envelope(-102)},
      {"a conflict without a copy", Envelope(2)},
      {"silence", std::nullopt}};
  for (const auto& [cause, answer] : answers) {
    BackendAnswers(answer);
    GiveName("Ada");
    expectFailure(cause);
  }
}

TEST_F(LoginTest, TheTimeOutOfOneLoginDoesNotEndTheNext) {
  LaunchGame();
  std::vector<LoginHandler::LoginResult::Status> reported;
  const auto logIn = [&] {
    ParseServer::Instance()->loginHandler->Login(
        "id", "Ada", Profile(), LoginPlatform::SocialNetwork,
        [&](const auto& result) { reported.push_back(result.status); });
  };
  // A login times out between 9 and 11 seconds after its start. The first is answered; the second
  // starts at 6 seconds and never is. A timer left over from the first would go off 3 to 5 seconds
  // into the second and add an Error before the check at 9.
  logIn();
  Wait(6);
  BackendAnswers(std::nullopt);
  logIn();
  Wait(9);
  using enum LoginHandler::LoginResult::Status;
  EXPECT_THAT(reported, testing::ElementsAre(Success));
  Wait(2);
  EXPECT_THAT(reported, testing::ElementsAre(Success, Error));
}

TEST_F(LoginTest, ASignInBeforeTheNetworkIsReadyFails) {
  int code = 0;
  // The game is not launched and no frame runs, so the refusal has to come within the call.
  SocialNetworkManager::Instance()->FBLogin([&](const auto& answer) { code = answer.result_code; });
  EXPECT_EQ(code, -101);
}

/// Ada has 300 diamonds in the cloud, and has just logged in on a second device that has 40.
class ConflictTest : public SocialTest {
 protected:
  // The diamonds and settings are set before the login, because that login stores them in the
  // cloud. On the second device the lower-case name still finds Ada's account. If the conflict
  // screen fails to open, the fatal assertion keeps the test's body from running.
  void SetUp() override {
    server.Handle("/functions/", LocalBackend::Handler(backendFolder / "backend.db"));
    WriteAsset("settings/backend.json", "{\"serverURL\": \"" + server.Url("/") + "\"}");
    LaunchGame();
    Profile().SetCurDiamond(300);
    Profile().favouritedSongIDs = {3, 1};
    Profile().isEnableBGSound = false;
    Profile().language = "English";
    LogInAs("Ada");

    options.dataFolder = secondDevice.Path();
    LaunchGame();
    Profile().SetCurDiamond(40);
    OpenSettings();
    GiveName("ada");
    ASSERT_TRUE(Shows(kConflict));
    EXPECT_TRUE(Reads("300") && Reads("40"));
  }
  void Choose(const std::string& side) { Play("tap " + side + "\ntap Continue\nwait 0.3\ntap OK"); }

  TempFolder backendFolder, secondDevice;
  LoopbackServer server;
};

TEST_F(ConflictTest, TheCloudCopyReplacesTheProfileButNotTheLanguage) {
  Profile().language = "German";
  // Goes back from the confirmation first: a LOCAL choice that was not confirmed must have no
  // effect.
  Play("tap LOCAL\ntap Continue\nwait 0.3\ntap Back\nwait 0.3");
  Choose("CLOUD");
  EXPECT_TRUE(SoundManager::instance()->GetAudioSource(0)->mute);

  // The relaunch reads the profile from the data folder again, so the copy must have been saved.
  LaunchGame();
  EXPECT_EQ(Profile().curDiamond(), 300);
  EXPECT_THAT(Profile().favouritedSongIDs, testing::ElementsAre(3, 1));
  EXPECT_EQ(Profile().language, "German");
  EXPECT_EQ(server.Count("/functions/UpdateUserData"), 0);
}

TEST_F(ConflictTest, TheDevicesProfileReplacesTheCloudCopy) {
  Choose("LOCAL");
  DismissDialog("Update success");
  EXPECT_EQ(Profile().curDiamond(), 40);

  // Back on the first device, which had 300 of its own, so 40 must come from the cloud.
  options.dataFolder = dataFolder.Path();
  LaunchGame();
  OpenSettings();
  Play("tap Log out\nwait 0.7");
  GiveName("Ada");
  Choose("CLOUD");
  EXPECT_EQ(Profile().curDiamond(), 40);
}

TEST_F(ConflictTest, AnUploadThatIsNeverAnsweredFailsWithNoOverlayUp) {
  server.Handle("/functions/", [](const ServedRequest&) { return std::nullopt; });
  Web::Current().patience = {};
  Choose("LOCAL");
  Wait(9);
  EXPECT_TRUE(Shows(kOverlay));
  DismissDialog("Update fails");
  EXPECT_FALSE(Shows(kOverlay) || Shows(kConflict));
}

TEST_F(ConflictTest, ARunDoesNotOverwriteTheCloudCopyOfAnUnresolvedConflict) {
  // The conflict stays undecided across the relaunch. The run's score is sent, but uploading the
  // profile would replace the 300 diamonds before the player has chosen.
  LaunchGame();
  PlayRun(1);
  EXPECT_EQ(server.Count("/functions/SongScoreUpdate"), 1);
  EXPECT_EQ(server.Count("/functions/UpdateUserData"), 0);
}

}  // namespace
