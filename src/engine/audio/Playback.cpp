/*
 * Plays a clip on demand: AddTo asks Produce for chunks, which come straight from Resample or
 * through the stretcher. Resample slides a window of four frames along the clip, and NextClipFrame
 * supplies them from decoded_, refilled by the reader. Past the end the chain goes on with
 * silence, which flushes the stretcher until IsOver stops it.
 */
#include "engine/audio/Playback.h"

#include <soundtouch/SoundTouch.h>

#include <algorithm>
#include <cmath>

namespace {

// The stretcher cuts the sound into pieces and drops or repeats some. Short pieces keep a beat near its time.
constexpr int kPieceMs = 30, kSearchMs = 10, kOverlapMs = 6;

// The curve passes through `from` at t = 0 and `to` at t = 1; the outer two points only set the
// slopes there.
float CatmullRom(float before, float from, float to, float after, float t) {
  const float cubic = 3 * (from - to) + after - before;
  const float square = 2 * before - 5 * from + 4 * to - after;
  return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

std::unique_ptr<soundtouch::SoundTouch> MakeStretcher(float tempo) {
  auto stretcher = std::make_unique<soundtouch::SoundTouch>();
  stretcher->setChannels(kOutputChannels);
  stretcher->setSampleRate(kOutputRate);
  stretcher->setSetting(SETTING_USE_AA_FILTER, 0);
  stretcher->setSetting(SETTING_SEQUENCE_MS, kPieceMs);
  stretcher->setSetting(SETTING_SEEKWINDOW_MS, kSearchMs);
  stretcher->setSetting(SETTING_OVERLAP_MS, kOverlapMs);
  stretcher->setTempo(tempo);
  return stretcher;
}

}  // namespace

Playback::Playback(std::unique_ptr<ClipReader> reader, const Settings& settings)
    : reader_(std::move(reader)), settings_(settings) {
  const std::int64_t firstFrame = std::llround(settings.position * reader_->format.sampleRate);
  // A failed seek counts as being past the end, so NextClipFrame gives silence and does not touch
  // the reader. A negative position starts at the first frame, and AddTo supplies the silence
  // before it.
  if (firstFrame > 0 && !reader_->Seek(firstFrame)) framesPastEnd_ = 1;
  // Slot 0 stays silent and slot 1 gets the first frame, which is where a fraction of 0 plays.
  for (std::size_t i = 1; i < window_.size(); ++i) window_[i] = NextClipFrame();

  if (settings.pitch != 1) {
    // Resampling sets the pitch and stretching puts the speed right. The stretcher is fed ahead of the
    // playing position, so its delay is never heard.
    stretcher_ = MakeStretcher(1 / settings.pitch);
    FeedStretcher(kOutputRate * 2 * kPieceMs / 1000);
    // Speeding up makes a beat anywhere from on time to twice this late; a head start centres the spread.
    const float lateShare = std::max(1 - settings.pitch, 0.0f) / 2;
    // At a pitch of 0.5 the share is 0.25, so 0.25 * 24 = 6 ms are thrown away. From a pitch of 1
    // upwards it is nothing.
    stretcher_->receiveSamples(unsigned(lateShare * (kPieceMs - kOverlapMs) * kOutputRate / 1000));
  }
}

Playback::~Playback() = default;

void Playback::AddTo(std::span<float> output) {
  if (settings_.position < 0) {
    const double secondsPerFrame = double(settings_.rate) / kOutputRate;
    const std::size_t frames = output.size() / kOutputChannels;
    // The position is in clip time: -0.5 at a rate of 2 means a quarter of a second of silence.
    // The minimum also covers a rate of 0, where the quotient is infinite.
    const double silence = std::min(std::ceil(-settings_.position / secondsPerFrame), double(frames));
    settings_.position += silence * secondsPerFrame;
    output = output.subspan(std::size_t(silence) * kOutputChannels);
  }

  Chunk chunk;
  while (!output.empty() && !IsOver()) {
    const std::size_t count = std::min(output.size(), chunk.size());
    Produce(std::span(chunk).first(count));
    for (std::size_t i = 0; i < count; ++i) output[i] += chunk[i] * settings_.volume;
    output = output.subspan(count);
  }
}

void Playback::Skip(std::int64_t frames) {
  Chunk unheard{};
  for (; frames > 0; frames -= kChunkFrames) {
    // The sound is really produced and then dropped, so that reader, window and stretcher all move
    // on as if it had been heard.
    AddTo(std::span(unheard).first(std::min<std::size_t>(frames, kChunkFrames) * kOutputChannels));
  }
}

// A second of silence after the end has pushed everything out of the stretcher.
bool Playback::IsOver() const { return framesPastEnd_ > reader_->format.sampleRate; }

void Playback::Produce(std::span<float> output) {
  if (!stretcher_) return Resample(output);
  const std::size_t frames = output.size() / kOutputChannels;
  FeedStretcher(frames);
  stretcher_->receiveSamples(output.data(), frames);
}

void Playback::FeedStretcher(std::size_t framesWanted) {
  Chunk chunk;
  // The stretcher holds input back until it has a whole piece, so one request may take several
  // chunks.
  while (stretcher_->numSamples() < framesWanted) {
    Resample(chunk);
    stretcher_->putSamples(chunk.data(), kChunkFrames);
  }
}

void Playback::Resample(std::span<float> output) {
  const double step = double(settings_.rate) * settings_.pitch * reader_->format.sampleRate / kOutputRate;
  for (std::size_t i = 0; i < output.size(); i += kOutputChannels) {
    for (int c = 0; c < kOutputChannels; ++c) {
      output[i + c] = CatmullRom(window_[0][c], window_[1][c], window_[2][c], window_[3][c], fraction_);
    }
    // A step of 2.5 from a fraction of 0 takes in two clip frames and leaves 0.5.
    for (fraction_ += step; fraction_ >= 1; fraction_ -= 1) {
      window_ = {window_[1], window_[2], window_[3], NextClipFrame()};
    }
  }
}

Playback::Frame Playback::NextClipFrame() {
  const int channels = reader_->format.channels;
  if (nextDecoded_ == decodedFrames_ && framesPastEnd_ == 0) {
    const auto buffer = std::span(decoded_).first(kChunkFrames * channels);
    nextDecoded_ = 0;
    decodedFrames_ = reader_->Read(buffer);
    // Only one new attempt is made, so an empty clip that loops ends here instead of spinning.
    if (decodedFrames_ == 0 && settings_.loop && reader_->Seek(0)) decodedFrames_ = reader_->Read(buffer);
  }
  if (nextDecoded_ == decodedFrames_) {
    // Once this is above zero the reader is not asked again, even if looping is switched on later.
    ++framesPastEnd_;
    return {};
  }
  const float* frame = &decoded_[nextDecoded_++ * channels];
  // A mono clip plays its one channel on both sides; of more than two channels, the first two are
  // heard.
  return {frame[0], frame[channels > 1 ? 1 : 0]};
}
