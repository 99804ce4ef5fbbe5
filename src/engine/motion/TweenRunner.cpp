#include "engine/motion/TweenRunner.h"

#include <algorithm>

#include "engine/core/Contain.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Applies every step whose turn has come, in order, so that a long frame skips none of them.
void PlayPass(TweenChain& chain, double elapsed) {
  // Forwards, the steps start in their order: the settled ones at the front and those yet to come are
  // skipped.
  std::size_t i = chain.backwards ? 0 : chain.firstUnsettled;
  for (; i < chain.steps.size() && !chain.IsOver(); ++i) {
    TweenChain::Step& step = *chain.steps[chain.backwards ? chain.steps.size() - 1 - i : i];
    const double into = elapsed - (chain.backwards ? chain.length - step.start - step.seconds : step.start);
    if (step.settled) continue;
    if (into < -Time::kTolerance) {
      if (chain.backwards) continue;
      break;
    }
    step.settled = into >= step.seconds - Time::kTolerance;
    const float share = step.settled ? 1 : float(into / step.seconds);
    if (step.apply) step.apply(Evaluate(step.ease, chain.backwards ? 1 - share : share));
  }
  if (chain.backwards) return;
  while (chain.firstUnsettled < chain.steps.size() && chain.steps[chain.firstUnsettled]->settled)
    ++chain.firstUnsettled;
}

void Advance(TweenChain& chain, double now) {
  while (true) {
    PlayPass(chain, now - chain.passStart);
    if (chain.IsOver() || now - chain.passStart < chain.length - Time::kTolerance) return;
    if (chain.passesLeft != Tween::kForever && --chain.passesLeft <= 0) break;

    for (const auto& step : chain.steps) step->settled = false;
    chain.firstUnsettled = 0;
    chain.passStart += chain.length;
    if (chain.loopMode == LoopMode::Yoyo) chain.backwards = !chain.backwards;
    if (chain.length <= 0) return;  // a loop of no length plays once a frame
  }
  chain.stopped = true;
  if (chain.onComplete) chain.onComplete();
}

}  // namespace

Tween TweenRunner::Start(const Tracked& owner, SceneObject* target, bool realTime) {
  ++starts_;
  TweenChain& chain = *chains_.emplace_back(std::make_unique<TweenChain>());
  chain.owner = owner;
  chain.target = target;
  chain.realTime = realTime;
  chain.passStart = realTime ? Time::RealNow() : Time::Now();
  chain.ownerEntry = owners_.emplace(&owner, &chain);
  return Tween(chain);
}

void TweenRunner::StopAll(const Tracked& owner) {
  // An entry may be left by an owner that is gone: its chains are over already, whoever lives there now.
  // Stopped chains leave the index at once, so that stopping again finds only those made since.
  auto [entry, last] = owners_.equal_range(&owner);
  while (entry != last) {
    TweenChain& chain = *entry->second;
    if (chain.owner == &owner) chain.stopped = true;
    chain.ownerEntry = owners_.end();
    entry = owners_.erase(entry);
  }
}

std::size_t TweenRunner::Count() const {
  return std::ranges::count_if(chains_, [](const auto& chain) { return !chain->IsOver(); });
}

void TweenRunner::Step() {
  const double now = Time::Now(), realNow = Time::RealNow();
  for (std::size_t i = 0, count = chains_.size(); i < count; ++i) {
    TweenChain& chain = *chains_[i];
    if (chain.IsOver()) continue;
    try {
      Advance(chain, chain.realTime ? realNow : now);
    } catch (...) {
      chain.stopped = true;
      ReportCurrentException();
    }
  }
  std::erase_if(chains_, [this](const auto& chain) {
    if (!chain->IsOver()) return false;
    if (chain->ownerEntry != owners_.end()) owners_.erase(chain->ownerEntry);
    return true;
  });
}
