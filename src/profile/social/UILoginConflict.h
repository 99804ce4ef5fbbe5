// Shows the device's profile beside its cloud copy, and keeps the one that the player picks.
#pragma once

#include "framework/GUI.h"
#include "profile/social/CloudRecords.h"

class Label;
class Toggle;

class UILoginConflict : public GUIBase {
 public:
  static constexpr const char* kShowDecisionClip = "ShowUILoginConflict_DecisionScene";
  static constexpr const char* kHideDecisionClip = "HideUILoginConflict_DecisionScene";

  /// The four numbers by which the player tells profiles apart.
  struct Column {
    Ref<Label> star, diamond, itemUnlock, songUnlock;

    void Fill(const ParseVumo::UserRawData& profile) const;
  };

  ParseVumo::UserRawData cloudData;
  Ref<Toggle> toggleCloud, toggleLocal;
  Column cloud, local, final;
  Ref<Label> decisionTitle;
  /// Shown and hidden by the two clips of `decisionAnimation` only.
  Ref<SceneObject> decisionScreen;
  Ref<AnimationPlayer> decisionAnimation;

  /// Parameter 0 is the cloud copy.
  bool Show(const GUIParams& parameters) override;
  void OnClick_Continue();
  void OnClick_BackButton();
  void OnClick_OKButton();

 private:
  void CopyCloudToClient();
  Routine CopyClientToCloud();
  void ShowGUI(bool succeeded);
};

using UILoginConflictHandler = HandlerOf<UILoginConflict>;
