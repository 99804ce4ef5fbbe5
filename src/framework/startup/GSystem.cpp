/*
 * Loads the player's records when the holder is created, counts the session, and keeps the loading
 * screen up until the managers are ready. Control then passes to the level manager. Each record is
 * written through Save, which lets listeners act first and joins their writes to its own. Pausing
 * and quitting save both records and schedule a notification; resuming cancels the notifications.
 */
#include "framework/startup/GSystem.h"

#include "engine/Engine.h"
#include "engine/device/Preferences.h"
#include "framework/config/ConfigManager.h"
#include "framework/gui/GUIManager.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/startup/GameInitialManager.h"
#include "framework/utils/Numbers.h"
#include "gameplay/level/LevelManager.h"

using RUverevave::DataStorage::StorageDataBase;

namespace {

constexpr int kFrameRate = 60;

// A record that does not load is replaced by a default one, so neither pointer is null after
// LoadUserData.
template <class Record>
std::unique_ptr<Record> LoadOrBegin(std::string_view key) {
  auto stored = StorageDataBase::LoadData<Record>(key);
  return stored ? std::move(stored) : std::make_unique<Record>();
}

}  // namespace

void GSystem::OnCreate() {
  GSystemBase::OnCreate();
  // A second copy holds no records, so that it can never save stale ones over the real holder's.
  if (!IsTheInstance()) return;
  LoadUserData();
  // Counted before the save, so that the stored record already includes this session.
  userData->sessionCount = SaturatingAdd(userData->sessionCount, 1);
  SaveUserData();
  Engine::Current().targetFrameRate = kFrameRate;
}

void GSystem::OnStart() {
  GUIManager* screens = GUIManager::instance();
  // A second copy must not start the routine as well, or the first loading would be reported done
  // twice.
  if (!screens || !IsTheInstance()) return;
  screens->ShowGUI(GUIName::GUI_UILoadingHandler);
  StartRoutine(WaitingForFinishInitial());
}

Routine GSystem::WaitingForFinishInitial() {
  // GameInitialManager sets its flag at the end of OnStart, where it also starts the table loading
  // as a routine. The tables may take longer, so they have a wait of their own, and localization
  // starts only after both.
  co_await Until([] { return GameInitialManager::Instance()->isInitial; });
  co_await Until([] { return ConfigManager::instance()->isInitial; });
  LocalizeManager::Init();
  GUIManager::instance()->HideGUI(GUIName::GUI_UILoadingHandler);
  LevelManager::Instance()->OnFirstLoadingDone();
}

void GSystem::LoadUserData() {
  dinoUserData = LoadOrBegin<DinoUserData>(kDinoUserDataKey);
  userData = LoadOrBegin<UserData>(StorageDataBase::saveName);
}

void GSystem::SaveUserData() const {
  if (userData) Save([this] { userData->SaveData<UserData>(); });
}

void GSystem::SaveDinoUserData() const {
  if (dinoUserData) Save([this] { dinoUserData->SaveData<DinoUserData>(kDinoUserDataKey); });
}

void GSystem::Save(const std::function<void()>& write) const {
  Preferences::Atomically([&] {
    // Listeners run before the write, so a change that they make to the record in memory is part
    // of this save.
    onSaving.Raise();
    write();
  });
}

// Each inner save opens its own atomic block within this one. With both records present, onSaving
// is raised twice, so a listener must bear being called again.
void GSystem::SaveAll() const {
  Preferences::Atomically([this] {
    SaveUserData();
    SaveDinoUserData();
  });
}

void GSystem::OnPause(bool paused) {
  if (paused) {
    PrepareForAbsence();
  } else if (auto* notifications = NotificationManager::instance()) {
    notifications->CancelAllNotification();
  }
}

void GSystem::PrepareForAbsence() const {
  SaveAll();
  if (auto* notifications = NotificationManager::instance()) notifications->SetSchedulePushOpenGame();
}

REGISTER_COMPONENT(GSystem);
