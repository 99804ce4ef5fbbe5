// Keeps the started routines and resumes each when its wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Routine.h"

class Component;

struct RunningRoutine final : Tracked {
  RunningRoutine(Routine routine, Component& owner);
  bool IsOver() const;

  Routine routine;
  Ref<Component> owner;
  std::uint32_t ownerDeactivations;
  std::coroutine_handle<> innermost;
  RoutineWait wait;
  std::int64_t suspendedInFrame = 0;
  bool stopped = false;
};

class RoutineRunner : public Service<RoutineRunner> {
 public:
  RoutineHandle Start(Routine routine, Component& owner);
  void StopAll(const Component& owner);
  std::size_t Count() const;

  void Step();
  void StepEndOfFrame();
  void Clear();

 private:
  void Resume(RunningRoutine& running);

  std::vector<std::unique_ptr<RunningRoutine>> routines_;
};
