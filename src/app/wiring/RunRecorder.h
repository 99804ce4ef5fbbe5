// At the end of a run: keeps the score in the song's play record, and sends it to the cloud when signed in.
#pragma once

#include "gameplay/play/Gameplay.h"

class RunRecorder : public Component {
 public:
  void OnStart() override;

 private:
  void Record(const LevelAsset& level, const Gameplay::Run& run);
};
