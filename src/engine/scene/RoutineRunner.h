// Keeps the started routines and resumes each when its wait is over. A frame looks at the routines whose
// time has come, those that wait on a condition or for the frame's end, and those that may have ended:
// never at the many that only sleep.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneMemory.h"
#include "engine/scene/WakeQueue.h"

class Component;
class RoutineRunner;

struct RunningRoutine final : Tracked, scene_memory::Shelved {
  RunningRoutine(Routine routine, Component& owner, RoutineRunner& runner, std::uint64_t order);
  bool IsOver() const;
  /// To be asked at the end of the frame whether it is over.
  void Recheck();

  Routine routine;
  Ref<Component> owner;
  std::uint32_t ownerDeactivations;
  std::coroutine_handle<> innermost;
  RoutineWait wait;
  std::int64_t suspendedInFrame = 0;
  bool stopped = false;

  // The runner's own bookkeeping.
  enum class Queue : std::uint8_t { None, GameTime, RealTime, Condition, EndOfFrame };
  RoutineRunner* runner;  // none while it is being destroyed
  std::uint64_t order;    // of the starts
  std::size_t place = 0, queuePlace = 0;
  Queue queue = Queue::None;
  bool rechecked = false;
  /// The owner's routines in their start order, while the owner lives.
  Component* listedWith = nullptr;
  RunningRoutine *previousOfOwner = nullptr, *nextOfOwner = nullptr;
};

class RoutineRunner : public Service<RoutineRunner> {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  RoutineHandle Start(Routine routine, Component& owner);
  void StopAll(const Component& owner);
  std::size_t Count() const;

  void Step();
  void StepEndOfFrame();
  void Clear();

  /// The routines that the last frame's steps looked at: what a frame costs here follows them.
  std::size_t Looks() const { return looks_; }

 private:
  friend class Component;
  friend struct RunningRoutine;
  using Queue = RunningRoutine::Queue;

  /// An owner that was switched on or off, or ended: its routines may be over.
  static void HearOwner(const Component& owner);
  /// An owner that is being destroyed lets go of its routines.
  static void LoseOwner(Component& owner);

  void Resume(RunningRoutine& running);
  void Enqueue(RunningRoutine& running);
  void Dequeue(RunningRoutine& running);
  static void Unlist(RunningRoutine& running);
  std::unique_ptr<RunningRoutine> TakeOut(RunningRoutine& running);
  void OrderConditions();

  std::vector<std::unique_ptr<RunningRoutine>> routines_;  // in no order
  std::uint64_t starts_ = 0;
  WakeQueue gameTime_, realTime_;
  std::vector<RunningRoutine*>
      conditions_;  // in start order, but for those that began to wait since the last step
  std::vector<RunningRoutine*> endOfFrame_, rechecks_;
  std::vector<RunningRoutine*> woken_, endingFrame_, over_, merged_;  // kept to spare their memory
  bool conditionGaps_ = false;
  std::size_t looks_ = 0;
};
