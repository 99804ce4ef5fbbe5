#include "engine/ui/LayoutQueue.h"

#include "engine/core/Contain.h"
#include "engine/ui/Layout.h"

void LayoutQueue::Add(UiRect& rect) {
  if (!std::exchange(rect.queued_, true)) waiting_.emplace_back(rect);
}

void LayoutQueue::Run() {
  flushing_ = true;
  // Resizing a rectangle queues the layouts that are anchored inside it.
  for (std::size_t i = 0; i < waiting_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    UiRect* rect = waiting_[i].Get();
    if (!rect) continue;
    Contain([rect] {
      for (Axis axis : {kHorizontal, kVertical}) {
        if (rect->fits_[axis]) rect->SetLength(axis, Layout::WantedLength(*rect, axis));
        Layout::Settle(*rect, axis);
      }
    });
    rect->queued_ = false;  // only now, so that its own changes do not queue it again
  }
  waiting_.clear();
  flushing_ = false;
}
