/*
 * Swaps the stage's objects and drives the timed light show on them. A swap removes the old stage,
 * loads the next through EnvironmentHolder, and connects the new objects to the play field.
 * PrepareShow then works out the cue times of the pass and hands them to ThemeVisualController,
 * which OnFrame moves on by the player's clock. The cue lists must be prepared before the frames
 * that use them, since the length of a beam's fade also comes from times_.
 */
#include "app/wiring/StageDirector.h"

#include "catalogue/tables/SongDataCollection.h"
#include "engine/core/EnumName.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/config/ConfigManager.h"
#include "gameplay/level/LevelGenerator.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/play/GamePlayConstant.h"
#include "gameplay/play/Gameplay.h"
#include "gameplay/play/Player.h"
#include "themes/colors/ColorController.h"
#include "themes/colors/ColorEnviroment.h"
#include "themes/effects/Parade.h"
#include "themes/effects/ScoreEffect.h"
#include "themes/effects/ShowOffManager.h"
#include "themes/effects/SmallEffects.h"
#include "themes/lights/LedLight.h"
#include "themes/lights/ThemeVisualController.h"
#include "themes/stage/EnvironmentHolder.h"

namespace {

// The catalogue, the song or its theme name may be missing, and each case falls back to the plain
// theme.
std::string StageNameOf(const LevelAsset& level) {
  const auto catalogue = ConfigManager::Instance()->GetConfig<SongDataCollection>();
  const auto song = catalogue ? catalogue->GetSongDataByID(level.ID) : nullptr;
  return song && !song->themeVisual.empty() ? song->themeVisual : EnumName(EnvironmentHolder::kPlainTheme);
}

// Gives an empty list when there is no stage, so callers can loop without a test. The pointers
// must not be kept past the stage's removal.
template <class T>
std::vector<T*> OnStage() {
  const Ref<SceneObject> stage = EnvironmentHolder::Instance()->currentTheme;
  return stage ? stage->GetAllInChildren<T>() : std::vector<T*>();
}

}  // namespace

void StageDirector::OnStart() {
  LevelManager& levels = *LevelManager::Instance();
  gameplay_ = levels.gameplay;
  // Read before the first stage is loaded, because RemoveStage puts this value back. Read later,
  // it could be a stage's own fog.
  plainFog_ = Renderer::Current().fog;
  levels.onBackToHome.Connect(*this, &StageDirector::ShowPlainStage);
  gameplay_->onLevelStarted.Connect(*this, &StageDirector::OnLevelStarted);
  gameplay_->onPassStarted.Connect(*this, &StageDirector::OnPassStarted);
  gameplay_->onCatch.Connect(*this, [this](const Ball&, ScoreType) {
    if (colors_) colors_->IsHit();
  });
  ShowPlainStage();
}

// May come in the middle of a pass, so it prepares the show itself. OnLevelStarted leaves that to
// the start of the pass.
void StageDirector::ShowStage(std::string_view themeName) {
  ReplaceStage(themeName);
  PrepareShow();
}

void StageDirector::ReplaceStage(std::string_view themeName) {
  RemoveStage();
  EnvironmentHolder::Instance()->LoadScene(themeName);
  ConnectStage();
}

void StageDirector::ShowPlainStage() {
  RemoveStage();
  EnvironmentHolder::Instance()->LoadTheme(EnvironmentHolder::kPlainTheme);
  ConnectStage();
}

void StageDirector::RemoveStage() {
  if (const Ref<SceneObject> stage = EnvironmentHolder::Instance()->currentTheme) stage->DestroyNow();
  Renderer::Current().fog = plainFog_;
}

void StageDirector::ConnectStage() {
  // The play camera clears to the pack's background, unless a stage's camera has drawn before it.
  gameplay_->player->gameCamera->clears = OnStage<Camera>().empty();
  // Where a stage has several, the last one found is told of the catches.
  for (auto* controller : OnStage<ColorController>()) colors_ = controller;
  for (auto* cycle : OnStage<ColorEnviroment>()) cycle->player = gameplay_->player;
  for (auto* groups : OnStage<ShowOffManager>()) groups->randomShow();
  // The show's flashes and fades move only the lights that know their authored brightness.
  for (auto* light : OnStage<LedLight>()) light->KeepOriginalAlpha();
}

void StageDirector::OnLevelStarted(const LevelAsset& level) {
  ThemeVisualController::Instance()->SetEndLessLoop(false);
  ReplaceStage(StageNameOf(level));
}

void StageDirector::OnPassStarted(int pass) {
  PrepareShow();
  // The first pass comes with a newly loaded stage. Later ones keep the stage they have, so the
  // show is reset for them.
  if (pass > 1) ThemeVisualController::Instance()->ResetForEndlessLoop();
}

void StageDirector::PrepareShow() {
  const float speed = gameplay_->speedMultiplier;
  // The speed keeps the flash limit in real time. At tempo 120 and speed 2, a beat of 0.5 s is
  // shorter than the 2/3 s allowed, so pulses come every 1 s of the song, which is 0.5 s for the
  // player.
  times_ = ShowTimes::Of(gameplay_->levelGenerator->levelData, speed);
  // A stage that comes in the middle of a pass must not rush through the cues that are over.
  for (auto* list : {&times_.pulses, &times_.accents, &times_.sections}) {
    // With the player at 10 s, a cue at 9.5 s is dropped and one at exactly 10 s stays.
    std::erase_if(*list, [this](float time) { return time < gameplay_->player->playerTime; });
  }

  ThemeVisualController& show = *ThemeVisualController::Instance();
  show.SetAuto(true);
  show.autoInsideWalkLights = times_.pulses;
  show.autoOutsideWalkLights = times_.accents;
  show.autoFogLeds = show.autoChangeColor = times_.sections;
  // Comes after the new lists are set, so that the show begins at their first remaining cues.
  show.RewindAutoShow();

  for (auto* parade : OnStage<Parade>()) parade->pace = speed;
  for (auto* scrolling : OnStage<ScrollingMaterial>()) scrolling->SetSpeed(speed);
  for (auto* sign : OnStage<ScoreEffect>()) sign->SetNumber(gameplay_->CurrentRun().pass);
}

void StageDirector::OnFrame() {
  const Player& player = *gameplay_->player;
  if (!player.IsStarted()) return;
  // The show runs by the player's clock. The pulsing controllers' own clock stays where the player's start
  // set it, so that no catch exchanges their palettes.
  GamePlayConstant::Instance()->GLOBAL_PLAYER_TIME = float(player.playerTime);

  ThemeVisualController& show = *ThemeVisualController::Instance();
  // The show may move this counter on. A difference afterwards means that a pulse has passed, and
  // the old value is its index. However many pass in one frame, one beam is faded.
  const int pulse = show.autoInsideWalk;
  show.AutoVisualizeLed();
  if (show.autoInsideWalk != pulse) PulseBeam(pulse);
}

/// The four beams take the pulses in turn, each dying away just before its next.
void StageDirector::PulseBeam(int pulse) {
  // A beam's turn comes back after 4 pulses, so its fade ends 0.2 of a pulse earlier.
  constexpr float kFadePulses = 3.8f;
  ThemeVisualController& show = *ThemeVisualController::Instance();
  const std::array beams{&show.topLeftLedLights, &show.bottomRightLights, &show.topRightLedLights,
                         &show.bottomLeftLights};
  // Pulse 5 takes beam 1, as 5 % 4 is 1. Dividing by the speed turns song time into real time:
  // with pulses 1 s apart at speed 2, the fade lasts 1.9 s and the beam's next turn comes after 2
  // s.
  show.FadeOutLightChange(*beams[pulse % beams.size()],
                          kFadePulses * times_.pulseSeconds / gameplay_->speedMultiplier);
}

REGISTER_COMPONENT(StageDirector);
