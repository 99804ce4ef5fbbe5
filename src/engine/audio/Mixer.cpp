/*
 * Mixes the voices in blocks that are cut short where a command falls due. The main thread moves
 * commands from waiting_ into a ring, the sound thread runs them, and the main thread then clears
 * their slots. The counters only grow, with freed_ <= done_ <= queued_, and their remainder by
 * kQueueSize picks the slot.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/audio/Voice.h"

namespace {

// A command due later than this was timed before the device stalled, and must not hold up those behind it.
constexpr std::int64_t kLongestWaitFrames = kOutputRate / 4;

}  // namespace

void Mixer::Post(std::int64_t frame, Command command) {
  waiting_.push_back({frame, std::move(command)});
  Tidy();
}

void Mixer::SetVoices(std::int64_t frame, std::vector<std::shared_ptr<Voice>> voices) {
  Post(frame, [this, voices = std::move(voices)](std::int64_t) mutable { voices_.swap(voices); });
}

void Mixer::Tidy() {
  for (const std::size_t done = done_; freed_ < done; ++freed_) queue_[freed_ % kQueueSize].run = nullptr;
  while (!waiting_.empty() && queued_ - freed_ < kQueueSize) {
    queue_[queued_ % kQueueSize] = std::move(waiting_.front());
    waiting_.pop_front();
    // Raised only after the slot is filled, because this is what lets the sound thread read it.
    ++queued_;
  }
}

void Mixer::Mix(std::span<float> output, double time) {
  std::ranges::fill(output, 0.0f);
  while (output.size() >= kOutputChannels) {
    const std::int64_t frames = std::min(RunDueCommands(), std::ssize(output) / kOutputChannels);
    const auto block = output.first(frames * kOutputChannels);
    const AudioBuffer work{std::span(work_).first(block.size()), kOutputChannels, time};
    for (const auto& voice : voices_) voice->AddTo(block, work);
    for (float& sample : block) sample = std::clamp(sample, -1.0f, 1.0f);

    output = output.subspan(block.size());
    time += double(frames) / kOutputRate;
    mixedFrames_ += frames;
  }
}

void Mixer::Skip(std::int64_t frames) {
  RunDueCommands();
  mixedFrames_ += frames;
}

std::int64_t Mixer::RunDueCommands() {
  for (; done_ < queued_; ++done_) {
    TimedCommand& command = queue_[done_ % kQueueSize];
    const std::int64_t wait = command.frame - mixedFrames_;
    // With a command due in 100 frames, a 512-frame output is mixed as 100 and then 412, so the
    // command takes effect on its exact frame.
    if (wait > 0 && wait <= kLongestWaitFrames) return std::min<std::int64_t>(wait, kBlockFrames);
    command.run(std::max<std::int64_t>(-wait, 0));
  }
  return kBlockFrames;
}
