#include "app/wiring/CatalogueSongStarter.h"

#include <utility>

#include "app/wiring/MenuFrame.h"
#include "catalogue/download/GamePlayUtilities.h"
#include "catalogue/download/ResourceLoaderManager.h"
#include "catalogue/tables/SongDataData.h"
#include "framework/GUI.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/LevelGenerator.h"
#include "gameplay/level/LevelManager.h"
#include "screens/core/UIDialogPopup.h"

namespace {

// A clip has its own copy of the music, and the downloader would keep the bytes of every song until the game
// ends. Its release of audio goes only by an ".mp3" in the address, which a song's need not have.
void ReleaseKeptMusic() {
  auto& kept = *Quendral::Utils::ResourceLoaderManager::Instance();
  kept.FreeAudioAndAssetBundle();
  std::vector<std::string> clips;
  for (const auto& [url, request] : kept.GetLoader()) {
    if (request && request->type == DownloadFileType::DownloadAudioClip) clips.push_back(url);
  }
  for (const std::string& url : clips) kept.ClearWWW(url);
}

}  // namespace

void CatalogueSongStarter::OnStart() {
  MenuFrame::HideMenus();
  song_ = GSystem::instance()->sessionSongData;
  // A level's id is narrower than a song's, and one that was cut would share another song's best score.
  song_&& std::in_range<int>(song_->ID) ? FetchMusic() : Fail();
}

void CatalogueSongStarter::FetchMusic() {
  GamePlayUtilities::DownloadSongMP3(*song_, /*isLocalSong=*/false,
                                     Bind(*this, [this](bool isThere) { isThere ? FetchLevel() : Fail(); }));
}

void CatalogueSongStarter::FetchLevel() {
  ReleaseKeptMusic();
  LevelData::RequestData request{.version = song_->version, .ID = song_->ID, .configPath = song_->linkConfig};
  GamePlayUtilities::DownloadLevelData(request, *LevelManager::Instance()->levelGenerator,
                                       Bind(*this, [this](bool isThere) { isThere ? Play() : Fail(); }));
}

// The level carries its music and its text, so that the menu's start button can play it again.
void CatalogueSongStarter::Play() {
  LevelManager& levels = *LevelManager::Instance();
  levels.SetLevel({.ID = int(song_->ID),
                   .name = song_->songName,
                   .unlockType = UnlockType::FREE,
                   .audio = SoundManager::instance()->FindClip(GSystem::MAIN_SOUND_NAME),
                   .textAsset = {.text = levels.levelGenerator->levelText}});
  GUIManager::instance()->HideGUI(GUIName::GUI_UILoadingHandler);
  levels.StartLevel();
}

void CatalogueSongStarter::Fail() {
  SoundManager::instance()->KillAllSoundTransitions();
  SoundManager::instance()->ResetVolumeMax();
  GUIManager::instance()->HideGUI(GUIName::GUI_UILoadingHandler);
  LevelManager::Instance()->BackToHome();
  UIDialogPopup::Tell("This song could not be loaded.");
}

REGISTER_COMPONENT(CatalogueSongStarter);
