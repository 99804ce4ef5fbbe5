// The motor of the first connected game controller that has one. There is none on the virtual clock.
#pragma once

#include <memory>

class Rumble {
 public:
  Rumble();
  ~Rumble();

  bool IsPresent() const { return controller_ != nullptr; }
  void Start(double seconds);
  void Stop() { Start(0); }

 private:
  struct Controller;

  std::unique_ptr<Controller> controller_;
};
