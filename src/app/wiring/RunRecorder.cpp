/*
 * Writes a finished run into the profile's current session, stores and saves that, and only then
 * turns to the server, so the local record does not depend on being signed in.
 */
#include "app/wiring/RunRecorder.h"

#include "framework/startup/GSystem.h"
#include "framework/utils/Numbers.h"
#include "gameplay/level/LevelManager.h"
#include "profile/social/ParseServer.h"

void RunRecorder::OnStart() {
  LevelManager::Instance()->gameplay->onRunEnded.Connect(*this, &RunRecorder::Record);
}

void RunRecorder::Record(const LevelAsset& level, const Gameplay::Run& run) {
  UserData& profile = *GSystem::instance()->userData;
  // Another song gets a new session object, so a holder of the old one keeps its data unchanged.
  if (profile.curSessionData->songID != level.ID) {
    profile.curSessionData = std::make_shared<SessionData>(SessionData{.songID = level.ID});
  }
  profile.curSessionData->songName = level.name;
  // Counted from the stored plays, before this run is stored: 4 becomes 5.
  profile.curSessionData->playCount = SaturatingAdd(profile.GetPlayCountBySongID(level.ID), 1);
  profile.SetScore(run.score);
  profile.StoreCurrentSessionData();
  GSystem::instance()->SaveUserData();

  if (!ParseServer::IsLoggedIn()) return;
  ParseServer::Instance()->UpdateSongScore(level.ID, run.score, {});
  // The score is sent in any case, the whole profile only once it is reconciled.
  if (ParseServer::IsProfileReconciled()) ParseServer::Instance()->UpdateUserData(profile, {});
}

REGISTER_COMPONENT(RunRecorder);
