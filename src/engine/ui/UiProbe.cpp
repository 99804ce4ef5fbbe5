/*
 * Answers questions about the widgets on screen by walking the uncovered entries of a WidgetList
 * and skipping those whose shown bounds are empty. Each walk builds a new list, so an answer holds
 * for the moment of the call. VisibleLabels feeds the queries about texts, and VisibleButtons
 * those about button names.
 */
#include "engine/ui/UiProbe.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/WidgetList.h"

namespace {

std::vector<const Label*> VisibleLabels() {
  std::vector<const Label*> labels;
  const WidgetList widgets;
  for (const WidgetList::Entry& entry : widgets.Uncovered()) {
    for (const Ref<Graphic>& graphic : entry.Graphics()) {
      const auto* label = dynamic_cast<const Label*>(graphic.Get());
      if (!label || !label->IsLive() || label->color.a <= 0 || label->Text().empty()) continue;
      if (!entry.ShownBounds().IsEmpty()) labels.push_back(label);
    }
  }
  return labels;
}

/// The upright box round the text itself, in screen pixels.
Rect TextBounds(const Label& label) {
  const Rect box = label.Box().ScreenBounds();
  const Vec2 boxSize = label.Box().Size();
  // A style size of 40 fitted down to 30 gives 0.75, which scales the measured text to what is
  // drawn.
  const float shrink = label.Block().FittedSize(boxSize) / label.Style().size;
  const Vec2 textSize = Vec2(label.PreferredWidth(), label.PreferredHeight()) * shrink;
  // Taking the text as a share of its box carries over the widget's scale: 50 of 200 units in a
  // box 400 pixels wide is 100 pixels. The cap at 1 keeps the result within the box.
  const Vec2 size = box.Size() * glm::min(textSize / boxSize, Vec2(1));
  // Alignments numbered 0, 1 and 2 become 0, 0.5 and 1 of the free room. The vertical one is
  // flipped because y points up.
  const Vec2 alignment(float(label.Style().horizontal) / 2, 1 - float(label.Style().vertical) / 2);
  return Rect::FromSize(box.min + (box.Size() - size) * alignment, size);
}

bool LeavesScreen(const Label& label) {
  // A pixel of slack on each side, so that rounding does not count as leaving.
  constexpr float kRounding = 1;
  const Rect bounds = TextBounds(label);
  const Rect screen{Vec2(-kRounding), Device::Current().ScreenSize() + kRounding};
  return !screen.Contains(bounds.min) || !screen.Contains(bounds.max);
}

}  // namespace

namespace ui_probe {

std::vector<SceneObject*> VisibleButtons() {
  std::vector<SceneObject*> buttons;
  const WidgetList widgets;
  for (const WidgetList::Entry& entry : widgets.Uncovered()) {
    SceneObject& object = entry.rect->Object();
    if (PointerRouter::AnswersPress(object) && !entry.ShownBounds().IsEmpty()) buttons.push_back(&object);
  }
  return buttons;
}

std::vector<std::string> VisibleButtonNames() {
  std::vector<std::string> names;
  for (const SceneObject* button : VisibleButtons()) names.push_back(button->name);
  return names;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Label* label : VisibleLabels()) texts.push_back(label->Block().PlainText());
  return texts;
}

// Tries up to 49 points, the middle first and then others out to 3% from the edges. In bounds of
// 200 x 100 from the origin these start with (100, 50) and (60, 50). A gap that lies between the
// samples is not found.
std::optional<Vec2> TouchPoint(const SceneObject& button) {
  constexpr float kSamples[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f, 0.03f, 0.97f};
  const WidgetList widgets;
  for (const WidgetList::Entry& entry : widgets.Uncovered()) {
    if (&entry.rect->Object() != &button) continue;
    const Rect shown = entry.ShownBounds();
    if (shown.IsEmpty()) break;
    for (float y : kSamples) {
      for (float x : kSamples) {
        const Vec2 point = shown.min + shown.Size() * Vec2(x, y);
        if (PointerRouter::PressTarget(widgets.HitTest(point)) == &button) return point;
      }
    }
  }
  return std::nullopt;
}

std::optional<Vec2> TouchPoint(std::string_view buttonName) {
  for (const SceneObject* button : VisibleButtons()) {
    if (button->name != buttonName) continue;
    if (const auto point = TouchPoint(*button)) return point;
  }
  return std::nullopt;
}

std::vector<std::string> OverflowingTexts() {
  std::vector<std::string> faults;
  for (const Label* label : VisibleLabels()) {
    // An ellipsis is meant to cut, and under a mask a text may be on its way in or out.
    const bool masked = label->Object().GetInParents<ClipMask>() != nullptr;
    // A masked line that neither wraps nor shrinks may be longer than its box. One that does
    // either is still held to it.
    const bool slides = masked && !label->Style().wrap && !label->Style().shrinkToFit;
    const bool overflows =
        !label->Style().ellipsis && !slides && label->Block().Overflows(label->Box().Size());
    // Under a mask only the box counts, since a masked text may well lie off the screen.
    if (!overflows && (masked || !LeavesScreen(*label))) continue;
    faults.push_back(fmt::format("{}: \"{}\" runs {}", label->Object().name, label->Block().PlainText(),
                                 overflows ? "out of its box" : "off the screen"));
  }
  return faults;
}

}  // namespace ui_probe
