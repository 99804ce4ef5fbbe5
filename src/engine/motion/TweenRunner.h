// Keeps the playing tween chains and moves them on once a frame.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/motion/Tween.h"

struct TweenChain;
/// The chains of each owner, so that stopping them needs no search.
using TweenOwners = std::multimap<const Tracked*, TweenChain*>;

struct TweenChain final : Tracked {
  struct Step {
    double start, seconds;
    Ease ease;
    std::function<void(float)> apply;
    bool settled = false;  // has reached its end in this pass
  };

  bool IsOver() const { return stopped || !owner; }

  Ref<const Tracked> owner;
  Ref<SceneObject> target;
  std::vector<std::unique_ptr<Step>> steps;  // a step may append others while it runs
  /// The steps before this one are settled in this pass, when it runs forwards.
  std::size_t firstUnsettled = 0;
  std::function<void()> onComplete;
  double passStart = 0, length = 0;
  int passesLeft = 1;
  LoopMode loopMode = LoopMode::Restart;
  bool realTime = false, backwards = false, joinNext = false, stopped = false;
  TweenOwners::iterator ownerEntry;
};

class TweenRunner : public Service<TweenRunner> {
 public:
  Tween Start(const Tracked& owner, SceneObject* target, bool realTime);
  void StopAll(const Tracked& owner);
  std::size_t Count() const;
  /// Every chain started so far, to count what a frame starts.
  std::uint64_t Starts() const { return starts_; }

  void Step();
  void Clear() {
    chains_.clear();
    owners_.clear();
  }

 private:
  std::vector<std::unique_ptr<TweenChain>> chains_;
  TweenOwners owners_;
  std::uint64_t starts_ = 0;
};
