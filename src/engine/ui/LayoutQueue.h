// The rectangles whose layout is out of date. Only these are ever laid out.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

class UiRect;

class LayoutQueue : public Service<LayoutQueue> {
 public:
  void Add(UiRect& rect);
  void Flush() {
    if (!waiting_.empty() && !flushing_) Run();
  }

 private:
  void Run();

  std::vector<Ref<UiRect>> waiting_;
  bool flushing_ = false;
};
