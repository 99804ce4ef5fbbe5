// Holds the player's two records and the song in play, and reacts to the application's start, pause and end.
#pragma once

#include <array>
#include <memory>

#include "framework/startup/GSystemBase.h"
#include "profile/records/DinoUserData.h"
#include "profile/records/UserData.h"

struct SongDataData;

class GSystem : public RUverevave::GSystemBase {
 public:
  static constexpr int BACKGROUND_SOUND_CHANNEL = 0, EFFECT_SOUND_CHANNEL = 1;
  static constexpr const char* MAIN_SOUND_NAME = "MainGameBackgroundSound";
  static constexpr const char* MISS_SOUND_EFFECT_NAME = "MissSound";
  static constexpr const char* DIE_SOUND_EFFECT_NAME = "girl_die";
  static constexpr std::array SLASH_SOUND_EFFECT_NAME{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  static constexpr std::string_view kDinoUserDataKey = "Harrowfen";

  static GSystem* instance() { return static_cast<GSystem*>(GSystemBase::instance()); }

  // Both exist from the holder's creation on. Change them in place, then save.
  std::unique_ptr<UserData> userData;
  std::unique_ptr<DinoUserData> dinoUserData;
  /// Null until a song is started from the discovery screens.
  std::shared_ptr<const SongDataData> sessionSongData;
  bool isTutorial = false;
  /// A record is about to be saved. What a listener saves joins the same write.
  mutable Event<> onSaving;

  void LoadUserData();
  void SaveUserData() const;
  void SaveDinoUserData() const;
  /// Both records in one write, so that a kill never leaves a payment without its purchase.
  void SaveAll() const;

  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override { PrepareForAbsence(); }

 private:
  Routine WaitingForFinishInitial();
  void PrepareForAbsence() const;
  void Save(const std::function<void()>& write) const;
};
