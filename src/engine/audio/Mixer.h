// Adds the voices up. The main thread reaches it only through a lock-free queue of timed commands.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioEffect.h"

struct Voice;

class Mixer {
 public:
  /// Is told by how many frames it comes too late. A command is destroyed on the main thread, so it swaps
  /// what it replaces into its own captures and the sound thread never frees memory.
  using Command = std::function<void(std::int64_t lateFrames)>;

  // Main thread.

  /// Commands run in the order in which they were posted, each when the mix reaches its frame.
  void Post(std::int64_t frame, Command command);
  void SetVoices(std::int64_t frame, std::vector<std::shared_ptr<Voice>> voices);
  /// Frees the commands that have run and queues those for which there was no room.
  void Tidy();
  std::int64_t MixedFrames() const { return mixedFrames_; }

  // Whichever thread pulls the sound.

  /// `time` is when the first sample will reach the output.
  void Mix(std::span<float> output, double time);
  /// Lets frames go by unmixed.
  void Skip(std::int64_t frames);

 private:
  static constexpr std::size_t kQueueSize = 256;
  static constexpr std::size_t kBlockFrames = 512;

  struct TimedCommand {
    std::int64_t frame = 0;
    Command run;
  };

  /// Returns the number of frames until the next command is due, at most kBlockFrames.
  std::int64_t RunDueCommands();

  std::deque<TimedCommand> waiting_;
  std::size_t freed_ = 0;

  std::array<TimedCommand, kQueueSize> queue_;
  std::atomic<std::size_t> queued_ = 0, done_ = 0;
  std::atomic<std::int64_t> mixedFrames_ = 0;

  std::vector<std::shared_ptr<Voice>> voices_;
  std::array<float, kBlockFrames * kOutputChannels> work_{};
};
