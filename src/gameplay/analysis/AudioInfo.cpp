/*
 * Cuts a clip's interleaved samples into windows of half a beat and joins those that do not start
 * a new note. The constructor reads the samples and derives the tempo and StepSamples, which must
 * be above 0 for any window to come out. GeneratePeaks then goes through GetPerfectPeakNote, which
 * takes the windows of GetSampleEvent in time order and merges into its predecessor each one that
 * CanCombinePeaks accepts. Positions are indexes into the interleaved data, so their conversion to
 * seconds has to count the channels too.
 */
#include "gameplay/analysis/AudioInfo.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SpectralFlux.h"
#include "engine/core/NumberText.h"

namespace Quendral::Audio {

namespace {

using SampleSpan = AudioInfo::SampleSpan;

/// The samples from `from` up to but without `to` that lie inside the data.
SampleSpan Inside(SampleSpan data, int from, int to) {
  // Both ends are clamped, `from` against the clamped end, so a range that lies past the data or
  // runs backwards gives an empty span.
  const int end = std::clamp(to, 0, int(data.size()));
  return data.first(end).subspan(std::clamp(from, 0, end));
}

AudioInfo::SampleInfo SampleAt(SampleSpan data, int index, double sampleDuration) {
  return {index, index * sampleDuration, index >= 0 && index < std::ssize(data) ? data[index] : 0};
}

// Averages magnitudes, since the positive and negative halves of a wave would cancel out. Samples
// quieter than `least` count neither in the sum nor in the divisor, and with none left the result
// is 0.
float MeanLevel(SampleSpan samples, float least = 0) {
  double sum = 0;
  int count = 0;
  for (const float sample : samples) {
    if (std::abs(sample) < least) continue;
    sum += std::abs(sample);
    ++count;
  }
  return count > 0 ? float(sum / count) : 0;
}

/// False, with the window left alone, when it is silent.
bool MeasureLevels(SampleSpan data, AudioInfo::PeakSampleInfo& window) {
  const SampleSpan samples = Inside(data, window.begin.index, window.end.index);
  const float level = MeanLevel(samples);
  if (level <= 0) return false;
  // The volume is the root mean square, which weighs loud samples more than avgPeak does: 1, 0, 0,
  // 0 give an avgPeak of 0.25 and a volume of 0.5. The span is not empty here, because the level
  // is above 0.
  double squares = 0;
  for (const float sample : samples) squares += sample * sample;
  window.avgPeak = level;
  window.volume = float(std::sqrt(squares / double(samples.size())));
  return true;
}

}  // namespace

// The earlier window keeps its begin, volume and hasChanceDual and takes the rest from the later
// one; nothing is averaged. A merge thus lengthens a note without moving its start.
void AudioInfo::PeakSampleInfo::CombinePeak(const PeakSampleInfo& other) {
  end = other.end;
  min = other.min;
  max = other.max;
  avgPeak = other.avgPeak;
  avgRange = other.avgRange;
}

void AudioInfo::PeakSampleInfo::Calculate(SampleSpan data, double sampleDuration) {
  min.waveValue = max.waveValue = 0;
  if (!MeasureLevels(data, *this)) return;
  const SampleSpan samples = Inside(data, begin.index, end.index);
  // MeasureLevels has found a level above 0, so there is an element to point to. Subtracting the
  // start of `data`, not of the window, makes the result an index into all the data.
  const auto loudest = std::ranges::max_element(samples, {}, [](float sample) { return std::abs(sample); });
  max = SampleAt(data, int(&*loudest - data.data()), sampleDuration);
}

std::string AudioInfo::PeakSampleInfo::ToString() const {
  return Format("begin: {0} - end: {1} - avg peak: {2}max: {3}  index : {4}", begin.index, end.index, avgPeak,
                max.waveValue, max.index);
}

AudioInfo::AudioInfo(const AudioClip& clip)
    : Name(clip.name),
      Duration(clip.Length()),
      Frequency(clip.SampleRate()),
      Channels(clip.Channels()),
      Samples(int(clip.Frames())),
      SamplesEachChannel(Samples),
      SamplesPerSecond(float(Frequency)) {
  // When the read fails, Data stays empty and StepSamples stays 0. NoteGenerator recognises the
  // failure by the empty Data.
  auto samples = clip.ReadAll();
  if (!samples) return;
  Data = std::move(*samples);
  ChannelsData.resize(Channels);
  for (std::size_t i = 0; i < Data.size(); ++i) ChannelsData[i % Channels].push_back(Data[i]);

  SpectralFlux flux(Channels, Frequency);
  flux.Add(Data);
  BPM = FoldTempo(int(std::lround(flux.Tempo())));
  if (BPM <= 0) return;
  BPS = float(BPM) / 60;
  DurationBeat = 60 / float(BPM);
  // At 120 BPM and 44100 Hz a beat lasts 0.5 s, so half a beat is 11025 samples per channel.
  StepSamples = int(DurationBeat * 0.5f * SamplesPerSecond);
}

// 210 becomes 105 and 70 becomes 140, but 30 becomes 60 and stays below the range. A tempo of 0
// stays 0, which the constructor relies on.
int AudioInfo::FoldTempo(int bpm) {
  if (bpm > MAX_BPM_TO_GEN) return bpm / 2;
  return bpm < MIN_BPM_TO_GEN ? bpm * 2 : bpm;
}

AudioInfo::Peaks AudioInfo::GeneratePeaks(SampleSpan data, int totalChannels, bool findFirstBPM) {
  return GetPerfectPeakNote(data, totalChannels, findFirstBPM, 0);
}

AudioInfo::Peaks AudioInfo::GetPerfectPeakNote(SampleSpan data, int totalChannels, bool firstBPM,
                                               float minBeat) {
  Peaks merged;
  for (const PeakSampleInfo& window : GetSampleEvent(data, totalChannels, firstBPM)) {
    // The first window has nothing to merge into, so it starts a note whatever its level.
    if (!merged.empty() && CanCombinePeaks(data, window, minBeat)) {
      merged.back().CombinePeak(window);
    } else {
      merged.push_back(window);
    }
  }
  return merged;
}

AudioInfo::Peaks AudioInfo::GetSampleEvent(SampleSpan data, int totalChannels, bool firstBPM) {
  constexpr int kSegmentSamples = 30, kSegmentsSearched = 3000;
  // A step of 0 would keep the loop below from ever advancing.
  if (StepSamples <= 0) return {};
  const int channels = std::max(totalChannels, 1);
  const int first = GetFirstWave(data, MIN_BEAT_LEVEL);
  int start = firstBPM ? GetFirstBPM(data, kSegmentSamples, kSegmentsSearched) : first;
  // One interleaved sample of a stereo clip at 44100 Hz counts for 1/88200 s, so index 88200 is at
  // 1 s.
  const double sampleDuration = 1 / (double(SamplesPerSecond) * channels);
  TimeAppearFirstBPM = float(sampleDuration * start);
  TimeAppearFirstBeat = float(sampleDuration * first);

  Peaks windows;
  // Sound before the first jump in level gets a window of its own if it spans at least StepSamples
  // indexes, and is left out otherwise. Without `firstBPM` the two positions are equal and this
  // does not apply.
  if (start - first >= StepSamples) AddPeak(data, first, start, sampleDuration, windows);
  const int last = int(data.size()) - 1, step = StepSamples * channels;
  for (; start <= last; start += step) {
    AddPeak(data, start, std::min(start + step, last), sampleDuration, windows);
  }
  return windows;
}

bool AudioInfo::CanCombinePeaks(SampleSpan data, const PeakSampleInfo& peak, float minBeat) const {
  const int from = peak.begin.index, reach = StepSamples / 2;
  if (from < reach) return true;
  // Compares the mean level just after the window's begin with that just before it. A lower level
  // continues the old note, while an equal or higher one starts a new note. With a `minBeat` of 0,
  // as GeneratePeaks passes, the first test cannot hold.
  const float after = GetAvgValueBuffer(data, from, from + reach, 0);
  return after < minBeat || after < GetAvgValueBuffer(data, from - reach, from, 0);
}

std::string AudioInfo::ToString() const {
  return Format(LOG_FORMAT, Channels, Samples, Frequency, Duration, BPM, Name);
}

int AudioInfo::GetFirstWave(SampleSpan data, float minBeat) {
  const auto found = std::ranges::find_if(data, [&](float sample) { return std::abs(sample) >= minBeat; });
  return found == data.end() ? 0 : int(found - data.begin());
}

int AudioInfo::GetFirstBPM(SampleSpan data, int sampleEachSegment, int segmentCount) {
  constexpr float kLeastJump = 0.15f;
  if (data.empty()) return 0;
  const int first = GetFirstWave(data, MIN_BEAT_LEVEL);
  float reference = data[first];
  // Walks segment by segment, comparing each mean level with the previous one. After levels of 0.1
  // and 0.2, a level of 0.4 rises by more than 0.15, so the start of that third segment is
  // returned. If no jump turns up in the segments searched, the first audible sample is the
  // answer.
  for (int position = first; segmentCount > 0; --segmentCount) {
    const SampleSpan segment = Inside(data, position, position + sampleEachSegment);
    if (segment.empty()) break;
    const float level = MeanLevel(segment);
    if (level - reference > kLeastJump) return position;
    position += int(segment.size());
    reference = level;
  }
  return first;
}

std::optional<AudioInfo::PeakSampleInfo> AudioInfo::AddPeak(SampleSpan data, int beginIndex, int endIndex,
                                                            double sampleDuration, Peaks& result) {
  constexpr std::size_t kDualEvery = 8;
  PeakSampleInfo window{SampleAt(data, beginIndex, sampleDuration), SampleAt(data, endIndex, sampleDuration)};
  if (!MeasureLevels(data, window)) return std::nullopt;
  // Silent windows never reach `result`, so this marks the 8th, 16th and so on of the windows
  // kept, not of all half beats.
  window.hasChanceDual = (result.size() + 1) % kDualEvery == 0;
  return result.emplace_back(window);
}

float AudioInfo::GetAvgValueBuffer(SampleSpan data, int from, int to, float minValue) {
  // A range that starts before the data, or whose `to` reaches its size, counts as silence instead
  // of being averaged over fewer samples.
  if (from < 0 || to >= std::ssize(data)) return 0;
  return MeanLevel(Inside(data, from, to), minValue);
}

}  // namespace Quendral::Audio
