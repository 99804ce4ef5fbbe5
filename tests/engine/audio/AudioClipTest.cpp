/*
 * Encodes a generated click track as WAV, Ogg Vorbis and MP3 and checks how clips decode, seek and
 * play from those bytes. The fixture writes the sound into the data folder and returns it as a
 * string, which the tests store as an asset, cut short or scramble. Playback is judged by
 * recording the mixer's output over a stretch of engine time.
 */
#include <sndfile.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Files.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

namespace {

constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int kOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

class AudioClipTest : public EngineTest {
 protected:
  std::string EncodedClicks(int format) {
    const auto clicks = ClickTrack(5, 0.5);
    const std::vector<float> samples = *clicks->ReadAll();
    SF_INFO info{.samplerate = clicks->SampleRate(), .channels = 1, .format = format};
    SNDFILE* file = sf_open((dataFolder / "sound").c_str(), SFM_WRITE, &info);
    sf_write_float(file, samples.data(), std::ssize(samples));
    // Closing writes out what the encoder still holds, so the bytes may be read back only after
    // this.
    sf_close(file);
    return *ReadFile(dataFolder / "sound");
  }

  std::vector<float> Hear(std::shared_ptr<AudioClip> clip, float from, double seconds) {
    source.SetClip(std::move(clip));
    source.Seek(from);
    source.Play();
    Audio::Current().StartRecording();
    Wait(seconds);
    return Audio::Current().StopRecording();
  }

  AudioSource& source = NewObject().Add<AudioSource>();
};

TEST_F(AudioClipTest, EveryFormatIsKnownByItsContentAndSeeksExactly) {
  for (const int format : {kWav, kOgg, kMp3}) {
    SCOPED_TRACE(format);
    // The .dat ending says nothing about the format, so loading has to recognise it from the
    // bytes.
    WriteAsset("Music/Song.dat", EncodedClicks(format));
    const auto clip = AudioClip::Load("Music/Song");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Song");
    EXPECT_NEAR(clip->Length(), 5, 0.001);
    EXPECT_EQ(std::ssize(*clip->ReadAll()), clip->Frames());
    // Clicks lie 0.5 s apart, so from 3.3 s the ones at 3.5 and 4.0 are heard after 0.2 and 0.7 s.
    EXPECT_THAT(FindClicks(Hear(clip, 3.3f, 1)), testing::Pointwise(testing::DoubleNear(0.003), {0.2, 0.7}));
  }
}

TEST_F(AudioClipTest, ADamagedFileIsAnError) {
  const std::string noise(4000, 'x');
  for (const std::string& bytes : {std::string(), noise, "OggS" + noise, "RIFF" + noise, "ID3" + noise,
                                   EncodedClicks(kOgg).substr(0, 100), EncodedClicks(kWav).substr(0, 44)}) {
    const auto clip = AudioClip::Decode(bytes);
    EXPECT_FALSE(clip) << bytes.substr(0, 4);
    EXPECT_NE(clip.Error(), "");
  }

  EXPECT_FALSE(AudioClip::Load("Music/Missing"));
  WriteAsset("Music/Bad.ogg", "OggS" + noise);
  // The damaged asset shows its fault on playing: silence, a stopped source and one logged
  // message.
  EXPECT_EQ(PeakOf(Hear(AudioClip::Load("Music/Bad"), 0, 0.1)), 0);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(log.Count("\"Bad\" cannot be played"), 1);
}

TEST_F(AudioClipTest, DamagePastTheHeaderNeverDerailsPlayback) {
  for (const int format : {kWav, kOgg, kMp3}) {
    const std::string whole = EncodedClicks(format);
    std::string scrambled = whole;
    // Only the second half is overwritten, at every 97th byte, so the beginning stays intact.
    for (std::size_t i = whole.size() / 2; i < whole.size(); i += 97) scrambled[i] = char(i);
    for (const std::string& bytes : {scrambled, whole.substr(0, whole.size() * 2 / 3)}) {
      const auto clip = AudioClip::Decode(bytes);
      // Refusing the bytes is an acceptable outcome; whatever does decode has to play within
      // range.
      if (!clip) continue;
      source.loop = true;
      // Starting half a second before the end with looping on carries one second of playback
      // through the tail and round to the beginning.
      const auto recording = Hear(*clip, (*clip)->Length() - 0.5f, 1);
      EXPECT_TRUE(std::ranges::all_of(recording, [](float sample) { return std::abs(sample) <= 1; }));
    }
  }
}

}  // namespace
