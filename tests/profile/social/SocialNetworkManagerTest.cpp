/*
 * Calls the social network manager directly, signed out and then signed in, and checks what its
 * callbacks report. Posting is a routine, so a test starts it, lets game time pass and then reads
 * what the callback noted. A posted picture ends up as a PNG file in the device's services folder,
 * where the tests read it back.
 */
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/render/Picture.h"
#include "profile/social/SocialNetworkManager.h"
#include "profile/social/SocialTest.h"

namespace {

using SocialNetworkManagerTest = SocialTest;

TEST_F(SocialNetworkManagerTest, PublishingAndFriendsNeedASignIn) {
  LaunchGame();
  SocialNetworkManager& social = *SocialNetworkManager::Instance();
  int code = 0;
  std::optional<bool> posted;
  // Runs once signed out and once signed in. The first round's -104 and false are still there in
  // the second, so 1 and true must come from new answers.
  const auto tryEverything = [&] {
    social.LoadFriends();
    social.RequestPublishAction([&](const SocialLoginCallback& answer) { code = answer.result_code; });
    const Picture dot{{1, 1}, {255, 0, 0, 255}};
    social.StartRoutine(social.ShareScreenRoutine(dot, "Look", [&](bool result) { posted = result; }));
    Wait(0.3);
  };
  tryEverything();
  EXPECT_EQ(code, -104);
  EXPECT_EQ(posted, false);
  EXPECT_FALSE(social.Friends);

  LogInAs("Ada");
  EXPECT_FALSE(social.CheckHavePublishActionPermision());
  tryEverything();
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(social.CheckHavePublishActionPermision());
  EXPECT_EQ(posted, true);
  EXPECT_TRUE(Picture::Decode(*ReadFile(Device::Current().ServicesFolder() / "photos/quendral.png")));
  // Friends is set but empty: the loading worked, and Ada has none.
  EXPECT_TRUE(social.Friends && !social.HasFriends());
}

TEST_F(SocialNetworkManagerTest, AScreenshotIsPostedWhenItsWaitIsOver) {
  LaunchGame();
  SocialNetworkManager& social = *SocialNetworkManager::Instance();
  std::vector<bool> posts;
  const auto note = [&](bool result) { posts.push_back(result); };
  const auto photo = [] { return ReadFile(Device::Current().ServicesFolder() / "photos/quendral.png"); };
  social.StartRoutine(social.TakeScreenshotToFeed("Look", note));
  Wait(0.1);
  EXPECT_THAT(posts, testing::ElementsAre(false)) << "signed out";

  LogInAs("Ada");
  posts.clear();
  social.StartRoutine(social.ShareFeedWithScreenShotWait("Look", note, 0.5f));
  // Brackets the half second: nothing at 0.45, the post by 0.55.
  Wait(0.45);
  EXPECT_THAT(posts, testing::IsEmpty());
  Wait(0.1);
  EXPECT_THAT(posts, testing::ElementsAre(true));
  const auto screen = Picture::Decode(*photo());
  ASSERT_TRUE(screen);
  EXPECT_EQ(Vec2(screen->size), Device::Current().ScreenSize());
  EXPECT_EQ(log.Count("Upload Photo Result:{}"), 1);

  const Picture dot{{1, 1}, {0, 255, 0, 255}};
  social.StartRoutine(social.ShareFeedWithScreenShot("Look", *dot.EncodePng(), note, 5));
  Wait(0.95);
  EXPECT_EQ(posts.size(), 1u) << "the bytes wait one second, whatever the caller asks";
  Wait(0.1);
  EXPECT_THAT(posts, testing::ElementsAre(true, true));
  // Both posts use the same file, so it must now hold the dot and not the screenshot.
  EXPECT_EQ(*photo(), *dot.EncodePng());
}

}  // namespace
