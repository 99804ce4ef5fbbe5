// Shows one of four tagged groups of objects at a time, never the same one twice in a row.
#pragma once

#include <optional>

#include "themes/stage/StageParts.h"

class ShowOffManager : public Component {
 public:
  static constexpr int kGroupCount = 4;

  /// The tag of each group.
  std::vector<std::string> OnScreenObjects;

  /// Starts changing the group at random moments, for good.
  void randomShow() { StartRoutine(Reset()); }
  /// Changes the group once.
  void show();

  void OnCreate() override;

 private:
  Routine Reset();
  int getRandom() const;
  Refs<SceneObject> GroupOf(const std::string& tag) const;

  int rd = 0;
  float WaitTime = 0;
  /// The group that is shown; none while the tags are too few.
  std::optional<Refs<SceneObject>> co;
};
