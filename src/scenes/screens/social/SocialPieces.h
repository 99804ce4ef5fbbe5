// What the settings, the leaderboard and their popups share.
#pragma once

#include <string>

#include "engine/motion/AnimationPlayer.h"
#include "engine/scene/SceneObject.h"

class JsonFields;
class LoginBtnControl;

/// The game's pages on the web and in the stores. An empty one hides its button.
struct Links {
  static Links Load();
  void Fields(JsonFields& f);

  std::string privacyPolicy, termsOfUse, playStore, appStore;
};

struct SubView {
  SceneObject& panel;
  AnimationPlayer& animation;
};
/// A layer over a screen, with a clip that fades it in and one that fades it out. It is hidden whenever its
/// screen opens.
SubView AddSubView(SceneObject& root, const std::string& showClip, const std::string& hideClip);

/// The button "Account" at the right end of a page's header.
LoginBtnControl& AddAccountButton(SceneObject& header);
