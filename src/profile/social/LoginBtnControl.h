// A login button that shows the player's picture once they are signed in.
#pragma once

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;

namespace Quendral::Utils {
struct Message;
}

class LoginBtnControl : public Component {
 public:
  Ref<Button> LoginButton;
  Ref<Image> loginImg;
  Sprite _originalLoginAvatar;
  /// With the code of a login that this button started.
  Event<int> onLoginEnded;

  void OnClick_UserLogin();
  void RefreshLoginUI(const Quendral::Utils::Message& message);
  /// By the social network's state.
  void RefreshLoginUI();

  void OnCreate() override;
  /// A hidden button misses the messages, so it looks again whenever it appears.
  void OnEnable() override;
  void OnStart() override;

 private:
  void HandleLogin(bool signedIn);
  void OnFetchSocialProfilePic(int code);
  void FetchProfilePic();
};
