// Puts a song's stage behind the play field, runs its show by the player's clock, and clears it away
// afterwards.
#pragma once

#include "app/wiring/ShowTimes.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "gameplay/play/FrameOrder.h"

class ColorController;
class Gameplay;
struct LevelAsset;

class StageDirector : public Component {
 public:
  /// Replaces the stage by the one that the name and the profile choose.
  void ShowStage(std::string_view themeName);
  /// Replaces it by the plain one, whatever the profile says.
  void ShowPlainStage();

  void OnStart() override;
  void OnFrame() override;
  int FrameOrder() const override { return frame_order::kSpawn; }

 private:
  void OnLevelStarted(const LevelAsset& level);
  void OnPassStarted(int pass);
  void ReplaceStage(std::string_view themeName);
  void RemoveStage();
  void ConnectStage();
  /// Sets the stage and the show to the present pass.
  void PrepareShow();
  void PulseBeam(int pulse);

  Ref<Gameplay> gameplay_;
  Ref<ColorController> colors_;
  ShowTimes times_;
  /// The fog as it is without a stage.
  Fog plainFog_;
};
