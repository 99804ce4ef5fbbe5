// A clip's samples and tempo, and their cut into windows of half a beat that each stand for a note.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class AudioClip;

namespace Quendral::Audio {

class AudioInfo {
 public:
  using SampleSpan = std::span<const float>;

  /// The level of the first audible sample.
  static constexpr float MIN_BEAT_LEVEL = 0.05f;
  static constexpr int MAX_BPM_TO_GEN = 200, MIN_BPM_TO_GEN = 80;
  static constexpr const char* LOG_FORMAT =
      "Channels: {0}, Samples: {1}, Frequency: {2}, Duration: {3}, BPM: {4}, FilePath: {5}";

  struct SampleInfo {
    int index = 0;  // into Data
    double timeAppear = 0, waveValue = 0;
  };

  /// One window.
  struct PeakSampleInfo {
    SampleInfo begin, end, min, max;
    float avgPeak = 0, avgRange = 0, volume = 0;
    bool hasChanceDual = false;

    void CombinePeak(const PeakSampleInfo& other);
    /// Measures the window again and finds its loudest sample.
    void Calculate(SampleSpan data, double sampleDuration);
    double GetDuration() const { return end.timeAppear - begin.timeAppear; }
    std::string ToString() const;
  };
  using Peaks = std::vector<PeakSampleInfo>;

  explicit AudioInfo(const AudioClip& clip);

  /// Halves or doubles, once, a tempo outside the range.
  static int FoldTempo(int bpm);

  std::string Name;
  /// 0 when the clip has no beat; it then has no windows either.
  int BPM = 0;
  float Duration = 0;
  int Frequency = 0, Channels = 0, Samples = 0, SamplesEachChannel = 0;
  float SamplesPerSecond = 0, BPS = 0, DurationBeat = 0;
  /// Samples per channel in half a beat.
  int StepSamples = 0;
  float TimeAppearFirstBPM = 0, TimeAppearFirstBeat = 0;
  std::vector<std::vector<float>> ChannelsData;
  /// Channels interleaved.
  std::vector<float> Data;
  /// The analysis reads none of these.
  std::array<std::uint8_t, 20> FILTER{};
  std::array<std::uint8_t, 8> HI_PASS{};
  std::array<std::uint8_t, 15> LOW_PASS{};

  Peaks GeneratePeaks(SampleSpan data, int totalChannels, bool findFirstBPM);
  /// The windows, with each whose sound falls away merged into the one before it.
  Peaks GetPerfectPeakNote(SampleSpan data, int totalChannels, bool firstBPM, float minBeat);
  /// A window for every half beat that is not silent.
  Peaks GetSampleEvent(SampleSpan data, int totalChannels, bool firstBPM);
  bool CanCombinePeaks(SampleSpan data, const PeakSampleInfo& peak, float minBeat) const;
  std::string ToString() const;

  static int GetFirstWave(SampleSpan data, float minBeat);
  /// Where the sound first jumps in level from one segment to the next.
  static int GetFirstBPM(SampleSpan data, int sampleEachSegment, int segmentCount);
  static std::optional<PeakSampleInfo> AddPeak(SampleSpan data, int beginIndex, int endIndex,
                                               double sampleDuration, Peaks& result);
  static float GetAvgValueBuffer(SampleSpan data, int from, int to, float minValue);
};

}  // namespace Quendral::Audio
