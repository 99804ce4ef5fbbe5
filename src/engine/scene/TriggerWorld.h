// Sweeps every trigger along its way of this frame, and reports contacts in the order in which they happened.
#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Trigger.h"

/// The share of `way` at which a point leaving `start` is first inside a box around the origin.
std::optional<float> FirstTouch(Vec3 start, Vec3 way, Vec3 halfSize);

class TriggerWorld : public Service<TriggerWorld> {
 public:
  void Add(Trigger& trigger);
  void Remove(Trigger& trigger);
  void Step();

 private:
  struct Contact {
    Ref<Trigger> listener, other;
    float moment = 0;  // share of the frame
    bool entering = true;
  };

  static bool Listens(const Trigger& trigger);
  void Sweep(Trigger& listener, Trigger& other);
  void Report(const Contact& contact);

  std::vector<Trigger*> triggers_;
  std::vector<Contact> touching_;
  std::vector<Contact> changes_;
};
