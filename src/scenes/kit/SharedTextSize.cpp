/*
 * Gives a group of labels one common font size. Fit is called on every late frame, but returns
 * early unless a text, a box, a label's visibility or the font choice differs from what it last
 * recorded.
 */
#include "scenes/kit/SharedTextSize.h"

#include <algorithm>
#include <limits>

#include "engine/text/Fonts.h"
#include "engine/ui/Label.h"

namespace kit {

void SharedTextSize::Add(Label& label) {
  members_.push_back({label, label.Style().size});
  // Forgets the font choice, so that the next Fit measures the whole group again with the new
  // member.
  fittedFamily_ = nullptr;
  if (IsLive()) Fit();
}

void SharedTextSize::Fit() {
  // The fonts change with the language too, and with them the widths.
  const void* family = Fonts::CurrentChoice();
  const bool changed = family != fittedFamily_ || std::ranges::any_of(members_, [](const Member& member) {
                         return member.label && (member.label->Text() != member.fittedText ||
                                                 member.label->Box().Size() != member.fittedBox ||
                                                 member.label->Object().IsActive() != member.wasShown);
                       });
  if (!changed) return;
  fittedFamily_ = family;

  // A hidden label is no part of the pair: it would only hold the shown ones back.
  float shared = std::numeric_limits<float>::infinity();
  for (Member& member : members_) {
    if (!member.label) continue;
    member.wasShown = member.label->Object().IsActive();
    member.fittedText = member.label->Text();
    member.fittedBox = member.label->Box().Size();
    if (!member.wasShown) continue;
    TextStyle alone = member.label->Style();
    // Measuring from the size at joining, not the current one, lets the group grow again when a
    // long text gets shorter. Labels that fit at 46 and 38 both take 38.
    alone.size = member.largest;
    alone.wrap = false;
    alone.shrinkToFit = true;
    shared = std::min(shared, TextBlock(member.fittedText, alone).FittedSize(member.fittedBox));
  }
  // Still infinite when no label is shown. Showing one later counts as a change and brings Fit
  // back here.
  if (shared == std::numeric_limits<float>::infinity()) return;
  for (const Member& member : members_) {
    if (!member.label || !member.wasShown) continue;
    TextStyle style = member.label->Style();
    style.size = shared;
    style.wrap = false;
    member.label->SetStyle(style);
  }
}

}  // namespace kit

REGISTER_COMPONENT(kit::SharedTextSize);
