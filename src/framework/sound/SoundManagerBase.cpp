/*
 * Keeps clips by name and plays them on numbered channels, each an audio source on a child object
 * made by InitSound. Clips enter through LoadSound, directly or after LoadSound_Local has fetched
 * a file; LoadSoundStreamingAsset only hands its clip to the callback. Playing looks up both the
 * channel and the name. Methods that go through GetAudioSource do nothing, or return zero or
 * false, when the channel is missing, so they can be called before the start.
 */
#include "framework/sound/SoundManagerBase.h"

#include "engine/core/Log.h"
#include "engine/device/Resources.h"
#include "engine/motion/Tween.h"
#include "engine/net/Web.h"
#include "engine/ui/DevOverlay.h"

namespace RUverevave::Sound {

namespace {

constexpr std::string_view kFileScheme = "file://";

void LogFailedLoad(std::string_view what, std::string_view reason) {
  Log::Error("The sound \"{}\" could not be loaded: {}", what, reason);
}

// The arguments are taken by value because the coroutine outlives the call that started it.
Routine FetchClip(std::string path, SoundManagerBase::ClipCallback onDone) {
  if (path.find(kFileScheme) == path.npos) path.insert(0, kFileScheme);
  const auto transfer = Web::Send({.url = path});
  co_await Until([&] { return transfer->IsDone(); });

  const WebResponse& response = transfer->Response();
  const auto clip = response.Ok() ? AudioClip::Decode(response.body) : Failure{response.error};
  if (!clip) LogFailedLoad(path, clip.Error());
  // The callback also runs after a failure, with null, so a waiting caller learns of it.
  if (onDone) onDone(clip ? *clip : nullptr);
}

}  // namespace

void SoundManagerBase::OnStart() {
  InitSound();
  if (enableDebugButton) DevOverlay::Current().onPanels.Connect(*this, &SoundManagerBase::DrawDebugButtons);
}

void SoundManagerBase::InitSound() {
  for (int number = 0; number < numberOfChanels; ++number) {
    auto& source = Object().AddChild(fmt::format("Channel {0}", number)).Add<AudioSource>();
    // With one mixer, all channels feed `audioMixer`. With two, channel 0 has `audioMixer` and the
    // others share `audioMixer2`. If both flags are set, the single mixer wins.
    if (isUseMixer || isUseMixer_2_Mixer)
      source.output = isUseMixer || number == 0 ? audioMixer : audioMixer2;
    soundChanels[number] = source;
  }
}

void SoundManagerBase::LoadSound(const std::string& clipName, std::shared_ptr<AudioClip> clip) {
  // Null and unusable clips are rejected alike, so this method stores only clips that passed the
  // check.
  if (const auto sound = clip ? clip->Check() : Failure{"There is no clip"}; !sound) {
    LogFailedLoad(clipName, sound.Error());
    UnloadSound(clipName);  // or a level would be played to the song before it
    return;
  }
  soundClips[clipName] = std::move(clip);
}

Routine SoundManagerBase::LoadSound_Local(std::string clipName, std::string path) {
  std::shared_ptr<AudioClip> loaded;
  // Capturing `loaded` by reference works because this coroutine waits until the fetch has
  // finished.
  co_await FetchClip(path, [&](std::shared_ptr<AudioClip> clip) { loaded = std::move(clip); });
  if (loaded) {
    LoadSound(clipName, loaded);
  } else {
    // A failed fetch also drops an older clip of that name, just as LoadSound does for a bad one.
    UnloadSound(clipName);
  }
}

Routine SoundManagerBase::LoadSoundStreamingAsset(std::string url, ClipCallback callback) {
  // A file that Resources finds takes precedence; otherwise the name is appended to the shipped
  // folder.
  const std::string path = Resources::Find(url).value_or(Resources::ShippedFolder().string() + "/" + url);
  Log::Info("LoadSoundStreamingAsset:" + path);
  co_await FetchClip(path, std::move(callback));
}

void SoundManagerBase::UnloadAudioClip(int channel) {
  StopSound(channel);
  if (AudioSource* source = GetAudioSource(channel)) source->SetClip(nullptr);
}

void SoundManagerBase::RemoveCachedSound(int channel) {
  // Has to come before the unloading, which clears the source's clip and with it the only link to
  // the cached entry.
  if (AudioSource* source = GetAudioSource(channel)) ForgetClip(source->Clip());
  UnloadAudioClip(channel);
}

void SoundManagerBase::RemoveCachedSound() {
  StopSound(0);
  if (auto* ownSource = Object().Get<AudioSource>()) {
    ForgetClip(ownSource->Clip());
    ownSource->SetClip(nullptr);
  }
}

float SoundManagerBase::GetAudioLength(int channel) const {
  const AudioSource* source = GetAudioSource(channel);
  return source && source->Clip() ? source->Clip()->Length() : 0;
}

float SoundManagerBase::GetAudioLength(const std::string& clipName) const {
  const auto clip = FindClip(clipName);
  return clip ? clip->Length() : 0;
}

AudioSource* SoundManagerBase::GetAudioSource(int channel) const {
  const auto found = soundChanels.find(channel);
  // Null stands for an unknown channel, and callers test for it.
  return found == soundChanels.end() ? nullptr : found->second.Get();
}

bool SoundManagerBase::IsPlaying(int channel) const {
  const AudioSource* source = GetAudioSource(channel);
  return source && source->IsPlaying();
}

void SoundManagerBase::SetSoundTime(int chanelID, float timePos) {
  AudioSource* source = GetAudioSource(chanelID);
  // A position at or past the end is ignored: in a 180-second clip, 180 changes nothing. Without a
  // clip the length is 0, so a request for 0 is ignored too.
  if (source && timePos < GetAudioLength(chanelID)) source->Seek(timePos);
}

void SoundManagerBase::SetSoundSpeed(int chanelID, float speed) {
  AudioSource* source = GetAudioSource(chanelID);
  if (!source) return;
  // Written as a negation so that NaN is refused along with zero and negative speeds; zero would
  // also break the division below.
  if (!(speed > 0)) return Log::Error("A sound speed of {} is refused", speed);
  source->SetRate(speed);
  // The mixer's pitch offsets the change of rate: speed 1.25 gets pitch 0.8, and their product is
  // 1. With two mixers only channel 0 is compensated, as it has its mixer to itself.
  const bool compensates = isUseMixer || (isUseMixer_2_Mixer && chanelID == 0);
  if (compensates && source->output) source->output->pitch = 1 / speed;
}

void SoundManagerBase::SetSoundOn_AllChanels() {
  for (const auto& [number, source] : soundChanels) source->mute = false;
}

void SoundManagerBase::SetSoundOff_AllChanels() {
  for (const auto& [number, source] : soundChanels) source->mute = true;
}

void SoundManagerBase::PlaySoundAt(const std::string& clipName, int chanelID, float timePos, bool isLoop) {
  AudioSource* source = GetAudioSource(chanelID);
  const auto clip = FindClip(clipName);
  // Both lookups are reported before returning, so one call reveals a missing channel and a
  // missing clip together.
  if (!source) Log::Error("doesnt contain channel ID: {0}", chanelID);
  if (!clip) Log::Error("doesnt contain clip name :" + clipName);
  if (!source || !clip) return;

  source->SetClip(clip);
  // Follows SetClip, so that the position applies to the new clip.
  source->Seek(timePos);
  source->loop = isLoop;
  source->Play();
}

void SoundManagerBase::PlaySound(const std::string& clipName, int chanelID, bool isLoop, float vol,
                                 bool playOneShot) {
  // A one-shot goes to channel 0 whatever `chanelID` says. Unlike PlaySoundAt, this method is
  // silent about a missing channel or clip.
  AudioSource* source = GetAudioSource(playOneShot ? 0 : chanelID);
  const auto clip = FindClip(clipName);
  if (!source || !clip) return;
  // The volume belongs to this shot alone; the channel's own clip, loop flag and volume are not
  // set.
  if (playOneShot) return source->PlayOneShot(clip, vol);

  source->SetClip(clip);
  source->loop = isLoop;
  source->volume = vol;
  source->Play();
}

void SoundManagerBase::StopSound(int chanelID) {
  if (AudioSource* source = GetAudioSource(chanelID)) source->Stop();
  ResetSoundSpeed(chanelID);
}

void SoundManagerBase::StopAllSound() {
  // Goes through StopSound rather than the source, so that ResetSoundSpeed runs for each channel
  // as well.
  for (const auto& [number, source] : soundChanels) StopSound(number);
}

void SoundManagerBase::PauseSound(int chanelID) {
  if (AudioSource* source = GetAudioSource(chanelID)) source->Pause();
}

void SoundManagerBase::ResumeSound(int chanelID) {
  if (AudioSource* source = GetAudioSource(chanelID)) source->Play();
}

void SoundManagerBase::ResumeSoundAt(int chanelID, float timePos) {
  AudioSource* source = GetAudioSource(chanelID);
  if (!source) return;
  source->Seek(timePos);
  source->Play();
}

void SoundManagerBase::DistordSound(int channelID, float duration) {
  constexpr float kSlowestRate = 0.5f;
  AudioSource* source = GetAudioSource(channelID);
  if (!source) return;
  // Remembered so that the end can restore it: from 1 the rate slides to 0.5 over `duration`, then
  // jumps back to 1. It is set on the source directly, bypassing the mixer compensation in
  // SetSoundSpeed, so the pitch moves with it.
  const float rate = source->Rate();
  Animate(*source)
      .Value(rate, kSlowestRate, duration, [source](float value) { source->SetRate(value); })
      .OnComplete([source, rate] { source->SetRate(rate); });
}

std::shared_ptr<AudioClip> SoundManagerBase::FindClip(const std::string& clipName) const {
  const auto found = soundClips.find(clipName);
  return found == soundClips.end() ? nullptr : found->second;
}

void SoundManagerBase::ForgetClip(const std::shared_ptr<AudioClip>& clip) {
  // Compares clips, not names, so a clip cached under several names loses all of them.
  std::erase_if(soundClips, [&](const auto& entry) { return entry.second == clip; });
}

void SoundManagerBase::SetMuteOrComplain(int channel, bool mute) {
  AudioSource* source = GetAudioSource(channel);
  // An unknown channel is logged here, whereas most other methods pass over it silently.
  if (!source) return Log::Error("Sound chanel is invalid");
  source->mute = mute;
}

}  // namespace RUverevave::Sound

REGISTER_COMPONENT(RUverevave::Sound::SoundManagerBase);
