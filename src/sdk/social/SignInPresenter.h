// What the local social network needs of the game: a sheet on which the player gives a name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// The network uses the one that it finds in the scene.
class SignInPresenter : public Component {
 public:
  static constexpr std::size_t kLongestName = 24;
  /// Gets nothing when the player cancels.
  using Answer = std::function<void(const std::optional<std::string>& name)>;

  /// `knownNames` are the accounts of this device, the one used last first.
  virtual void AskForName(const std::vector<std::string>& knownNames, Answer answer) = 0;
};
