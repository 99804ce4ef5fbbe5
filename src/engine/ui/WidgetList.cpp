/*
 * Walks the tree under each root canvas into a flat list of entries, parents before children, then
 * sorts it by canvas order. Each entry carries the tint, clip and touchability inherited on the
 * way down. Drawing reads the list forwards and hit tests read it backwards, so the widget drawn
 * last is touched first.
 */
#include "engine/ui/WidgetList.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetGroup.h"

namespace {

Rect Screen() { return {Vec2(0), Device::Current().ScreenSize()}; }

bool HidesAllBehind(const WidgetList::Entry& entry) {
  // Slack in pixels: on a screen 1080 wide, 1079.8 shown still covers it, 1079.5 does not.
  constexpr float kRounding = 0.25f;
  if (entry.tint.a < 1 || entry.Graphics().empty()) return false;
  const Vec2 gap = Screen().Size() - entry.ShownBounds().Size();
  const Mat4& matrix = entry.rect->Object().WorldMatrix();
  // Off-diagonal terms mean rotation or skew, where a full-size bounding box may leave corners
  // bare.
  if (gap.x > kRounding || gap.y > kRounding || matrix[0].y != 0 || matrix[1].x != 0) return false;
  return std::ranges::any_of(entry.Graphics(), [](const Ref<Graphic>& graphic) {
    return graphic && graphic->IsLive() && graphic->IsOpaque();
  });
}

bool TakesTouches(const WidgetList::Entry& entry) {
  const auto blocks = [](const Ref<Graphic>& graphic) {
    return graphic && graphic->IsLive() && graphic->blocksTouches;
  };
  return entry.touchable && (entry.rect->catchesTouches || std::ranges::any_of(entry.Graphics(), blocks));
}

}  // namespace

Rect WidgetList::Entry::ShownBounds(float overhang) const {
  const Rect bounds = rect->ScreenBounds();
  // Scaled by the length of the x axis: an overhang of 4 at scale 2 reaches out 8.
  const Vec2 reach(overhang * glm::length(Vec2(rect->Object().WorldMatrix()[0])));
  return tint.a > 0 ? clip.Intersection({bounds.min - reach, bounds.max + reach}) : Rect{};
}

WidgetList::WidgetList() {
  // Pending layouts must be done first, or the bounds read below would be stale.
  LayoutQueue::Current().Flush();
  for (const Ref<Canvas>& canvas : UiSystem::Current().Canvases()) {
    if (canvas && canvas->IsRoot()) Collect(canvas->Object(), {.clip = Screen()});
  }
  // Must be stable: widgets of equal order keep their tree order, so children stay in front of
  // parents.
  std::ranges::stable_sort(entries_, {}, &Entry::order);
}

void WidgetList::Collect(const SceneObject& object, Entry entry) {
  if (!object.IsActive() || object.IsDoomed()) return;
  if (UiRect* rect = object.Get<UiRect>()) {
    if (const Canvas* canvas = rect->canvas_.Get()) {
      if (!canvas->IsLive()) return;
      entry.order = canvas->sortingOrder;
    }
    if (const WidgetGroup* group = rect->group_.Get(); group && group->IsLive()) {
      entry.tint.a *= group->alpha;
      entry.touchable &= group->blocksTouches;
    }
    entry.rect = rect;
    entry.tint = entry.tint * rect->tint;
    entries_.push_back(entry);
    // Narrowed after the widget's own entry is stored, so a mask clips its descendants but not
    // itself.
    if (rect->mask_ && rect->mask_->IsLive()) entry.clip = entry.clip.Intersection(rect->ScreenBounds());
    if (entry.clip.IsEmpty()) return;
  }
  for (const auto& child : object.Children()) Collect(*child, entry);
}

SceneObject* WidgetList::HitTest(Vec2 screenPoint) const {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (TakesTouches(*entry) && entry->clip.Contains(screenPoint) &&
        entry->rect->ContainsScreenPoint(screenPoint)) {
      return &entry->rect->Object();
    }
  }
  return nullptr;
}

std::span<const WidgetList::Entry> WidgetList::Uncovered() const {
  const auto cover = std::find_if(entries_.rbegin(), entries_.rend(), HidesAllBehind);
  // The base of a reverse iterator lies one past its element: for a cover at index 2 it is 3,
  // hence the step back.
  return {cover == entries_.rend() ? entries_.begin() : cover.base() - 1, entries_.end()};
}

bool WidgetList::CoversScreen() const { return std::ranges::any_of(entries_, HidesAllBehind); }
