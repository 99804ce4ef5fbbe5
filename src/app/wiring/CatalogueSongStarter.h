// All that the scene "MainGame" holds: it fetches the music and the level of the song in play, and starts it.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

struct SongDataData;

class CatalogueSongStarter : public Component {
 public:
  void OnStart() override;

 private:
  void FetchMusic();
  void FetchLevel();
  void Play();
  void Fail();

  std::shared_ptr<const SongDataData> song_;
};
