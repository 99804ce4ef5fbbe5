/*
 * Plays generated tones and clicks through the sound manager and measures the recorded output, so
 * most checks concern what is heard and not just what the fields say. Channel 0 carries the music
 * and is treated apart from the effects: it keeps its pitch when sped up and ignores the effects
 * volume. Tests start a sound, let simulated time pass while recording, and then read peak,
 * frequency or click times. Rates, mixer pitch, filters and loaded clips are shared between calls,
 * so stopping, unloading and removing are checked for what they put back. A plain tone peaks at
 * 0.5, the figure that most level checks build on.
 */
#include "engine/audio/AudioFilters.h"
#include "framework/sound/ProceduralAudio.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/GSystem.h"
#include "scenes/SoundRig.h"
#include "scenes/SystemRig.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SoundManagerTest : public EngineTest {
 protected:
  SoundManagerTest() { Launch(); }

  // Also run after a Restart to replace the reference to the old manager. A frame passes before
  // the manager is fetched, and the errors are cleared so that tests see only their own.
  void Launch() {
    BuildSystem(Scene::Current());
    BuildSoundManager(Scene::Current());
    Frames();
    sound = SoundManager::instance();
    sound->LoadSound("song", Tone(440, 10));
    log.errors.clear();
  }
  // Recording covers only simulated time that passes inside this call, so click times count from
  // its start.
  std::vector<float> Record(double seconds) {
    Audio::Current().StartRecording();
    Wait(seconds);
    return Audio::Current().StopRecording();
  }
  AudioSource& Music() { return *sound->GetAudioSource(0); }

  Ref<SoundManager> sound;
};

TEST_F(SoundManagerTest, FasterMusicKeepsItsPitchUntilItIsStopped) {
  sound->SetSoundSpeed(0, 1.5f);
  // A speed of zero must leave the 1.5 in place: starting at 2 s, one second of playing reaches
  // 3.5 s.
  sound->SetSoundSpeed(0, 0);
  sound->PlaySoundAt("song", 0, 2, false);
  EXPECT_NEAR(HertzOf(Record(1)), 440, 2);
  EXPECT_NEAR(Music().Position(), 3.5, 1e-3);

  sound->StopSound(0);
  EXPECT_EQ(Music().Rate(), 1);
  // While the music runs fast, the mixer's pitch makes up for the changed rate. Both have to
  // return to 1, or later sounds would be shifted.
  EXPECT_EQ(sound->audioMixer->pitch, 1);

  // Other channels get no such correction, so double speed raises 440 Hz to 880.
  sound->SetSoundSpeed(1, 2);
  sound->PlaySound("song", 1);
  EXPECT_NEAR(HertzOf(Record(0.5)), 880, 2);
}

TEST_F(SoundManagerTest, MissingChannelsAndClipsLeaveTheMusicPlaying) {
  sound->PlaySoundAt("song", 0, 1, false);
  sound->PlaySoundAt("other", 0, 0, false);
  sound->PlaySoundAt("song", 7, 0, false);
  sound->SetSoundOff(7);
  sound->PlaySound("other", 0);
  sound->StopSound(7);
  sound->SetChannelMute(7, true);
  // The clip is 10 s long, so 10 is past its last position and the request is ignored. No time
  // passes in this test, which is why the position is still exactly 1.
  sound->SetSoundTime(0, 10);
  EXPECT_THAT(log.errors, testing::ElementsAre("doesnt contain clip name :other",
                                               "doesnt contain channel ID: 7", "Sound chanel is invalid"));
  EXPECT_TRUE(sound->IsPlaying(0));
  EXPECT_EQ(Music().Position(), 1);
}

TEST_F(SoundManagerTest, AFadePausesAtItsEndUnlessItIsKilled) {
  sound->PlaySoundAt("song", 0, 0, false);
  sound->DimSoundAndPause(0, 1);
  Wait(0.5);
  // Halfway through a one-second fade the gain is a half, so the tone's 0.5 peak stays at 0.25 and
  // the pause at the end never comes.
  sound->KillCurrentSoundTransition();
  EXPECT_NEAR(PeakOf(Record(1)), 0.25, 0.02);
  EXPECT_TRUE(sound->IsPlaying(0));

  // Lifts the volume left at half by the killed fade, so that the next one starts from full.
  sound->ResetVolumeMax();
  sound->DimSoundAndPause(0, 0.5);
  EXPECT_LT(PeakOf(Between(Record(1), 0.45, 1)), 0.1) << "the volume comes back only once all is still";
  EXPECT_FALSE(sound->IsPlaying(0));
  EXPECT_EQ(Music().volume, 1);

  sound->ResumeSound(0);
  sound->DimSoundAndPause(0, 1);
  sound->DimSound(1);
  // Both fades are killed before a frame has run. After 1.5 s either would have finished, yet the
  // music still plays at its full 0.5.
  sound->KillAllSoundTransitions();
  Wait(1.5);
  EXPECT_NEAR(PeakOf(Record(0.1)), 0.5, 0.01);
}

TEST_F(SoundManagerTest, TheStoredMusicSwitchHoldsFromLaunch) {
  // Stored before the restart because the switch has to take effect as the manager starts, with no
  // call from the test.
  GSystem::instance()->userData->isEnableBGSound = false;
  Restart();
  Launch();
  sound->PlaySoundAt("song", 0, 0, false);
  sound->PlaySound("song", 1, false, 1, true);  // a one-shot goes through the music's channel
  EXPECT_EQ(PeakOf(Record(0.2)), 0);
  sound->PlaySound("song", 1);
  EXPECT_GT(PeakOf(Record(0.2)), 0.4);
}

TEST_F(SoundManagerTest, FilesLoadByPathAndAFailedLoadLeavesNoClip) {
  // The sound data is stored under a name without an extension, so loading cannot depend on one.
  WriteAsset("good", ClickTrackWav(2, 1));
  WriteAsset("bad.ogg", "not sound");
  std::shared_ptr<AudioClip> handed;
  sound->StartRoutine(sound->LoadSound_Local("clicks", assetFolder / "good"));
  // Reuses the name of a loaded clip: after the failure "song" must have length 0 and not keep its
  // old sound.
  sound->StartRoutine(sound->LoadSound_Local("song", assetFolder / "bad.ogg"));
  sound->StartRoutine(sound->LoadSoundStreamingAsset("good", [&](auto clip) { handed = clip; }));
  Wait(0.2);
  EXPECT_EQ(sound->GetAudioLength("clicks"), 2);
  EXPECT_EQ(sound->GetAudioLength("song"), 0);
  EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("bad.ogg")).Times(1));
  ASSERT_TRUE(handed);
  EXPECT_EQ(handed->Length(), 2);
}

TEST_F(SoundManagerTest, AFilterIsReusedAndCanBeAppliedAgainRightAfterItsRemoval) {
  // Listens to the last 0.1 s only, giving a changed filter time to settle.
  const auto level = [&] { return PeakOf(Between(Record(0.3), 0.2, 0.3)); };
  sound->PlaySoundAt("song", 0, 0, false);
  sound->ApplyLowpass(0, 50);
  // The second call must retune the first filter. Had it added another, the 50 Hz one would still
  // suppress the 440 Hz tone.
  sound->ApplyLowpass(0, 10000);
  EXPECT_GT(level(), 0.45);
  sound->RemoveFilter(0, SoundManager::FilterEnum::LOWPASS);
  // No frame passes between removal and this call, so the new filter must take hold even though
  // the old one has only just been removed.
  sound->ApplyLowpass(0, 50);
  EXPECT_LT(level(), 0.02);
  sound->ApplyHighpass(0, 10000);
  sound->RemoveAllFilters(0);
  EXPECT_GT(level(), 0.45);
}

TEST_F(SoundManagerTest, TheToneGeneratorSoundsThroughItsSwitchedFilter) {
  auto& tone = *Build([](SceneObject& object) {
                  // The source and the filter are added first, so they are already on the object
                  // when the generator joins it.
                  object.Add<AudioSource>();
                  object.Add<LowPassFilter>();
                  object.Add<ProceduralAudio>().noiseRatio = 0;
                }).Get<ProceduralAudio>();
  EXPECT_LT(PeakOf(Between(Record(0.3), 0.2, 0.3)), 0.005);

  // With cutOff unset the filter holds the tone almost silent; setting it lets the 440 Hz through
  // at a peak of about 0.048.
  tone.cutOff = true;
  Wait(0.1);
  const auto open = Record(0.5);
  EXPECT_NEAR(PeakOf(open), 0.048, 0.003);
  EXPECT_NEAR(HertzOf(open), 440, 5);

  tone.noiseRatio = 1;
  EXPECT_GT(PeakOf(Record(0.5)), 0.2);
}

TEST_F(SoundManagerTest, StoppingMutingAndResumingActOnWhatIsHeard) {
  const auto heard = [&] { return PeakOf(Record(0.2)); };
  sound->LoadSound("clicks", ClickTrack(10, 1));
  sound->SetSoundSpeed(0, 1.5f);
  sound->SetSoundSpeed(1, 1.5f);
  sound->PlaySoundAt("song", 0, 0, true);
  sound->PlaySound("song", 1, true);
  // Besides silence, stopping must give back the speeds of both channels and the mixer pitch that
  // the faster music had changed.
  sound->StopAllSound();
  EXPECT_EQ(heard(), 0);
  EXPECT_EQ(Music().Rate(), 1);
  EXPECT_EQ(sound->GetAudioSource(1)->Rate(), 1);
  EXPECT_EQ(sound->audioMixer->pitch, 1);

  sound->PlaySound("song", 0, true);
  sound->PlaySound("song", 1, true);
  // Switching off only mutes: both channels keep running. They play the same tone from the same
  // moment, so once switched on their 0.5 peaks add up to nearly 1.
  sound->SetSoundOff_AllChanels();
  EXPECT_EQ(heard(), 0);
  EXPECT_TRUE(sound->IsPlaying(0) && sound->IsPlaying(1));
  sound->SetSoundOn_AllChanels();
  EXPECT_GT(heard(), 0.9) << "both channels are heard again";

  sound->StopAllSound();
  sound->PlaySoundAt("clicks", 1, 0, false);
  sound->PauseSound(1);
  // Clicks come once a second, so from 2.5 s the next two, at 3 and 4 s, are heard after 0.5 and
  // 1.5 s.
  sound->ResumeSoundAt(1, 2.5f);
  EXPECT_THAT(FindClicks(Record(2)), ElementsAre(DoubleNear(0.5, 0.02), DoubleNear(1.5, 0.02)));
  // A negative start delays the clip: its first click, at position 0, is heard half a second
  // later.
  sound->ResumeSoundAt(1, -0.5f);
  EXPECT_THAT(FindClicks(Record(1)), ElementsAre(DoubleNear(0.5, 0.02))) << "silent until the clip is due";
  log.errors.clear();
  sound->ResumeSoundAt(7, 0);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SoundManagerTest, UnloadingAChannelSilencesItAndRemovingItsCacheForgetsTheClip) {
  // Gives one clip a second name, to show below that removing it from the cache clears both names.
  sound->LoadSound("also song", sound->FindClip("song"));
  sound->LoadSound("other", Tone(220, 10));
  sound->PlaySound("song", 0, true);
  sound->PlaySound("other", 1, true);
  sound->SetSoundSpeed(1, 2);
  sound->UnloadAudioClip(1);
  // Resuming has nothing to play once the channel's clip is unloaded, and its speed is back at 1.
  sound->ResumeSound(1);
  EXPECT_FALSE(sound->IsPlaying(1));
  EXPECT_EQ(sound->GetAudioLength(1), 0);
  EXPECT_EQ(sound->GetAudioSource(1)->Rate(), 1);
  EXPECT_NEAR(HertzOf(Record(0.5)), 440, 2) << "the music plays on";
  EXPECT_EQ(sound->GetAudioLength("other"), 10) << "the clip itself stays loaded";

  sound->RemoveCachedSound(0);
  EXPECT_EQ(PeakOf(Record(0.2)), 0);
  EXPECT_EQ(sound->GetAudioLength("song"), 0);
  EXPECT_EQ(sound->GetAudioLength("also song"), 0);
  EXPECT_EQ(sound->GetAudioLength("other"), 10);

  sound->PlaySound("other", 0, true);
  sound->RemoveCachedSound();
  EXPECT_FALSE(sound->IsPlaying(0));
  EXPECT_EQ(sound->GetAudioLength("other"), 10) << "the manager's own object carries no channel";
}

TEST_F(SoundManagerTest, TheEffectsVolumeLeavesTheMusicAndAFadeStartsWhereItIsAsked) {
  // 0.4 of the tone's 0.5 gives the 0.2 heard on channel 1, while channel 0 stays at 0.5.
  sound->SetSFXVolume(0.4f);
  sound->PlaySoundAt("song", 1, 0, true);
  EXPECT_NEAR(PeakOf(Record(0.2)), 0.2, 0.01);
  sound->StopSound(1);
  sound->PlaySoundAt("song", 0, 0, true);
  EXPECT_NEAR(PeakOf(Record(0.2)), 0.5, 0.01);

  // The fade rises from 0 to 1 over a second. The middle window peaks at its end, where 0.55 of
  // 0.5 is about 0.27.
  sound->SetVolumnSmooth(0, 1, 0, 1);
  const auto fade = Record(1.2);
  EXPECT_LT(PeakOf(Between(fade, 0.01, 0.03)), 0.02) << "past the glide that every change of volume takes";
  EXPECT_NEAR(PeakOf(Between(fade, 0.45, 0.55)), 0.27, 0.03);
  EXPECT_NEAR(PeakOf(Between(fade, 1.05, 1.2)), 0.5, 0.01);
}

TEST_F(SoundManagerTest, EachFilterChangesWhatIsHeard) {
  using enum SoundManager::FilterEnum;
  // The spacing of 10 s exceeds the 3 s length, leaving a single click at the start; further
  // clicks in a recording are therefore copies made by a filter.
  sound->LoadSound("click", ClickTrack(3, 10));
  sound->LoadSound("short", Tone(440, 0.2));
  const auto play = [&](const char* clip, auto&& filter) {
    sound->RemoveAllFilters(0);
    // Lets the removal finish, so that a filter from the previous case cannot colour this one.
    Frames();
    filter();
    sound->PlaySoundAt(clip, 0, 0, false);
    return Record(1.4);
  };
  const auto none = [] {};

  EXPECT_THAT(FindClicks(play("click", none)), ElementsAre(DoubleNear(0, 0.02)));
  // The 500 ms delay repeats the click at 0.5 and 1 s; the next copy, at 1.5 s, falls after the
  // 1.4 s recording.
  EXPECT_THAT(FindClicks(play("click", [&] { sound->ApplyEcho(0, 500, 0.5f, 1, 1); })),
              ElementsAre(DoubleNear(0, 0.02), DoubleNear(0.5, 0.02), DoubleNear(1, 0.02)));
  // Only one copy is let through, 100 ms late and without modulation, so the click appears at 0.1
  // s and not at 0.
  const SoundManager::ChorusParam lateCopy{
      .dryMix = 0, .wetMix1 = 1, .wetMix2 = 0, .wetMix3 = 0, .delay = 100, .rate = 0.8f, .depth = 0};
  EXPECT_THAT(FindClicks(play("click", [&] { sound->ApplyChorus(0, lateCopy); })),
              ElementsAre(DoubleNear(0.1, 0.02)));

  // Distortion drives the tone's peak from 0.5 up to about 0.95.
  EXPECT_NEAR(PeakOf(play("song", [&] { sound->ApplyDistortion(0, 0.9f); })), 0.95, 0.02);

  // A reverberation rings on after the tone, which ends at 0.2 s.
  const auto tail = [](std::span<const float> heard) { return PeakOf(Between(heard, 0.4, 1.4)); };
  EXPECT_EQ(tail(play("short", none)), 0);
  EXPECT_GT(tail(play("short", [&] { sound->ApplyReverb(0, ReverbPreset::ConcertHall); })), 0.01);
  EXPECT_LT(tail(play("short", [&] { sound->ApplyReverb(0, ReverbPreset::Off); })), 1e-4);
  // A record is applied as it stands, whatever preset it names.
  const SoundManager::ReverbParam ringing{.decayTime = 3, .room = 0, .reverbPreset = ReverbPreset::Off};
  EXPECT_GT(tail(play("short", [&] { sound->ApplyReverb(0, ringing); })), 0.01);
  // The ringing record goes in first and the Off preset second. Two filters side by side would
  // leave a tail.
  const auto silenced = [&] {
    sound->ApplyReverb(0, ringing);
    sound->ApplyFilter(0, REVERB, SoundManager::ReverbParam{.reverbPreset = ReverbPreset::Off});
  };
  EXPECT_LT(tail(play("short", silenced)), 1e-4) << "a second apply retunes the same filter";
  EXPECT_EQ(tail(play("short", none)), 0) << "and removing the filters takes the ringing away";
}

TEST_F(SoundManagerTest, ANumberGoesToEverySettingAndARecordOnlyToThoseOfItsNames) {
  using enum SoundManager::FilterEnum;
  using Settings = std::variant<LowPassSettings, HighPassSettings, DistortionSettings, EchoSettings,
                                ChorusSettings, ReverbSettings>;
  // Shares the names dryMix and delay with the echo settings, so those two carry over and the rest
  // of the echo keeps its defaults. Against the high-pass settings it has no name in common and
  // changes nothing.
  const SoundManager::ChorusParam chorus{.dryMix = 0.1f, .delay = 80};
  // Numbers are kept within a setting's range, as 3 becomes 1 for distortion. A number also
  // reaches the reverb preset: 2 selects ConcertHall, while 0.5 ends as User.
  const struct {
    SoundManager::FilterEnum kind;
    SoundManager::FilterValue value;
    Settings filter;
  } cases[] = {
      {ECHO, 0.25f, EchoSettings{0.25f, 0.25f, 0.25f, 0.25f}},
      {CHORUS, 0.25f, ChorusSettings{0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}},
      {REVERB, 2.0f, ReverbSettings{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, ReverbPreset::ConcertHall, 2, 2}},
      {REVERB, 0.5f,
       ReverbSettings{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                      ReverbPreset::User, 0.5f, 0.5f}},
      {DISTORTION, 3.0f, DistortionSettings{1}},
      {ECHO, chorus, EchoSettings{.delay = 80, .dryMix = 0.1f}},
      {LOWPASS, SoundManager::EchoParam{}, LowPassSettings{}},
      {HIGHPASS, chorus, HighPassSettings{}},
      {DISTORTION, SoundManager::ReverbParam{}, DistortionSettings{}},
  };
  for (const auto& test : cases) {
    sound->RemoveAllFilters(0);
    // The old filter has to be gone before the next apply, or a case could find settings left by
    // the one before.
    Frames();
    sound->ApplyFilter(0, test.kind, test.value);
    std::visit(
        [&]<class Expected>(const Expected& expected) {
          const auto* filter = Music().Object().Get<FilterWith<Expected>>();
          ASSERT_NE(filter, nullptr) << int(test.kind);
          // Compares just the settings part of the filter, through its base type, leaving out the
          // component around it.
          EXPECT_TRUE(static_cast<const Expected&>(*filter) == expected) << int(test.kind);
        },
        test.filter);
  }
}

TEST_F(SoundManagerTest, ADistortionSlowsTheChannelAndGivesItsSpeedBack) {
  // A speed other than 1 shows that the channel gets its own value back. At 0.9 s of the
  // one-second effect the rate is near 0.5, and at 1.1 s it is exactly 1.2 again.
  sound->SetSoundSpeed(0, 1.2f);
  sound->DistordSound(0, 1);
  Wait(0.9);
  EXPECT_NEAR(Music().Rate(), 0.5, 0.1);
  Wait(0.2);
  EXPECT_EQ(Music().Rate(), 1.2f);
}

}  // namespace
