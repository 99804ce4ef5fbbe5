// The sheet on which the local social network asks for a name. It lies above the busy overlay.
#pragma once

#include "sdk/social/SignInPresenter.h"

class SignInSheet : public SignInPresenter {
 public:
  void AskForName(const std::vector<std::string>& knownNames, Answer answer) override;
  /// The back key cancels.
  void OnFrame() override;

 private:
  void Build(SceneObject& root, const std::vector<std::string>& knownNames);
  void Close(const std::optional<std::string>& name);

  Ref<SceneObject> sheet_;
  Answer answer_;
};
