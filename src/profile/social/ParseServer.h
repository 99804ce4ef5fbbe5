// The screens' one way to the cloud backend: the login with its overlay and result, uploads and rankings.
#pragma once

#include "engine/core/Event.h"
#include "framework/Singletons.h"
#include "profile/social/CloudResultCodes.h"
#include "profile/social/LoginHandler.h"
#include "profile/social/ProfileHandler.h"

class Button;

/// Callbacks may be empty, and outlive their callers unless made with Bind.
class ParseServer : public Quendral::Utils::SingletonMono<ParseServer>, public CloudResultCodes {
 public:
  /// Gets STATUS_CODE_OK, STATUS_CODE_CONFLICT or FAILED, once.
  using LoginCallback = std::function<void(int)>;

  Ref<ParseVumo::ParseCloudClient> client;
  Ref<LoginHandler> loginHandler;
  Ref<ProfileHandler> profileHandler;
  /// The player has taken the cloud copy in place of the device's profile.
  Event<> onProfileReplaced;

  static bool IsLoggedIn();
  /// False from the start of a login until it has succeeded or its conflict has been resolved. Until then an
  /// upload could overwrite a cloud copy that the player has never seen.
  static bool IsProfileReconciled();
  static void SetProfileReconciled(bool reconciled);

  /// `loginButton` may be null.
  void Login(LoginCallback callback, Button* loginButton, LoginPlatform platform);
  /// Without overlay and dialogs.
  void LoginWrapper(UserData& profile, LoginHandler::Callback callback, LoginPlatform platform);

  // The backend may never answer these: a caller that waits bounds its own wait.
  void UpdateUserData(const UserData& profile, ProfileHandler::UploadCallback callback);
  void UpdateSongScore(std::int64_t songID, int score, ProfileHandler::UploadCallback callback);
  void GetSongRanking(std::int64_t songID, int score, ProfileHandler::RankCallback callback);
  void GetSongFriendRanking(std::int64_t songID, int score, std::vector<std::string> friendIDs,
                            ProfileHandler::RankCallback callback);

  void OnStart() override;

 private:
  Routine LoginCoroutine(LoginCallback callback, Ref<Button> loginButton, LoginPlatform platform);
  static void ShowGUI(int code, const ParseVumo::UserRawData& cloudCopy, const LoginCallback& callback,
                      Button* loginButton);
};
