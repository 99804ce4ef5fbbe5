/*
 * Connects signals of the gameplay and the server to the settings in the profile: catches and
 * misses become vibrations, and a replaced profile sets the music channel's mute again.
 */
#include "app/wiring/PlayerSwitches.h"

#include "framework/sound/SoundManager.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/play/Gameplay.h"
#include "profile/social/ParseServer.h"
#include "sdk/Sdk.h"
#include "sdk/device/Vibrator.h"

namespace {

// A miss is felt ten times as long as a catch.
constexpr int kCatchMilliseconds = 12, kMissMilliseconds = 120;

void Buzz(int milliseconds) {
  // Read at each pulse, so a changed setting counts from the next catch or miss.
  if (GSystem::instance()->userData->vibrationOn) Sdk::Get<Vibrator>().Pulse(milliseconds);
}

void ApplyMusicSwitch() {
  // The profile stores "on" and the channel takes "muted", hence the negation.
  SoundManager::instance()->SetChannelMute(GSystem::BACKGROUND_SOUND_CHANNEL,
                                           !GSystem::instance()->userData->isEnableBGSound);
}

}  // namespace

void PlayerSwitches::OnStart() {
  Gameplay& gameplay = *LevelManager::Instance()->gameplay;
  gameplay.onCatch.Connect(*this, [](const Ball&, ScoreType) { Buzz(kCatchMilliseconds); });
  gameplay.onMiss.Connect(*this, [](const Ball&) { Buzz(kMissMilliseconds); });
  ParseServer::Instance()->onProfileReplaced.Connect(*this, [] { ApplyMusicSwitch(); });
}

REGISTER_COMPONENT(PlayerSwitches);
