// The game's side of the social network: signing in and out, the player's profile and friends, and photos.
#pragma once

#include "framework/Singletons.h"
#include "sdk/social/SocialNetwork.h"

struct Picture;

struct SocialLoginCallback {
  static constexpr int kSuccess = 1, kEmptyAnswer = -1, kCancelled = -100, kFailed = -101;
  /// Of the publish permission only.
  static constexpr int kPublishUnanswered = -103, kPublishFailed = -104;

  int result_code = 0;
  std::optional<SocialAnswer> result;
};

class SocialNetworkManager : public Quendral::Utils::SingletonMono<SocialNetworkManager> {
 public:
  using LoginCallback = std::function<void(const SocialLoginCallback&)>;
  using Answer = std::optional<SocialAnswer>;
  /// Gets true when the photo was posted.
  using PostCallback = std::function<void(bool)>;

  std::function<void()> onSuccedInitFB;
  bool IsUserInfoAvailable = false;
  /// Of the last profile reply; a sign-out leaves them.
  std::string AvatarURL, UserDisplayName, UserEmail, CoverURL;
  /// Absent while they are being loaded, and after a failure.
  std::optional<std::vector<std::string>> Friends;

  bool HasFriends() const { return Friends && !Friends->empty(); }
  /// Empty while no profile information is available.
  std::string UserID() const;

  void Init();
  bool IsLogin();
  /// The callback is told once the profile has come; at once, with kFailed, while the network is not ready.
  void FBLogin(LoginCallback callback);
  void FBLogout();
  void InitProfileInfo(LoginCallback loginCallback, Answer result, int code,
                       SocialNetwork::Reply graphCallback = {});
  void LoadFriends();

  bool CheckHavePublishActionPermision() const;
  void RequestPublishAction(LoginCallback callback = {});
  void ShowFBInviteDialog(std::string_view /*url*/, std::string_view /*imageURL*/) {}
  Routine ShareScreenRoutine(Picture texture, std::string message, PostCallback callback);
  Routine TakeScreenshotToFeed(std::string message, PostCallback callback);
  Routine ShareFeedWithScreenShotWait(std::string message, PostCallback callback, float seconds);
  /// Always waits one second.
  Routine ShareFeedWithScreenShot(std::string message, std::string png, PostCallback callback, float seconds);

 private:
  void OnInitComplete();
  void RefreshCallback(const Answer& answer);
  void CallbackFBLogin(const Answer& answer);
  void CallbackPublishAction(const Answer& answer);
  void ReadProfile(const std::string& json);
  void ReadFriends(const Answer& answer);

  LoginCallback pending_;
};
