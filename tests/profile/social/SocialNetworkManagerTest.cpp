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
  EXPECT_TRUE(social.Friends && !social.HasFriends());
}

}  // namespace
