/*
 * Edits one line of text from the keys of the current frame while the field is focused. Typed and
 * set text alike pass through SetTextSilently, which filters it and has Show redo the labels, the
 * slide and the caret. A reference kept per run names the last field to take the focus, so that a
 * new one can end its edit. OnAttach makes the children that Show uses, so it must come before
 * setting text or focusing.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/text/Unicode.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

constexpr float kSideMargin = 32, kCaretWidth = 4;
constexpr double kBlinkPeriod = 1;
constexpr Color kInk = Color::Hex(0x2B2B3A);
constexpr TextStyle kLine{.horizontal = HorizontalAlign::Left, .wrap = false, .markup = false};

bool IsControlCharacter(unsigned char byte) { return byte < ' ' || byte == 0x7F; }

}  // namespace

Label& TextField::TextLabel() const { return *label_; }

Label& TextField::Placeholder() const { return *placeholder_; }

void TextField::SetText(std::string_view text) {
  const std::string before = text_;
  SetTextSilently(text);
  if (text_ != before) onChanged.Raise(std::string(text_));
}

void TextField::SetTextSilently(std::string_view text) {
  std::string line(text);
  // Line breaks and tabs go too. Bytes from 0x80 up stay, which keeps the multi-byte characters of
  // UTF-8 whole.
  std::erase_if(line, IsControlCharacter);
  text_ = Unicode::FirstCharacters(line, lengthLimit);
  Show();
}

void TextField::Focus() {
  if (!IsUsable() || std::exchange(focused_, true)) return;
  Ref<TextField>& holder = PerRun<Ref<TextField>>();
  // The holder is swapped before the other edit ends, so a listener that focuses a third field
  // there takes the focus from this one.
  if (const auto other = std::exchange(holder, this); other && other != this) other->Unfocus();
  Show();
  onFocused.Raise();
}

void TextField::Unfocus() {
  if (!std::exchange(focused_, false)) return;
  Show();
  onEditEnded.Raise(std::string(text_));
}

void TextField::OnAttach() {
  Control::OnAttach();
  pressedTint = colors::kWhite;
  area_ = AddRect(Object(), "TextArea").Stretch(Margins::Sides(kSideMargin));
  SceneObject& area = area_->Object();
  area.Add<ClipMask>();
  placeholder_ = AddRect(area, "Placeholder").Stretch().Object().Add<Label>("", kLine, kInk.WithAlpha(0.45f));
  label_ = AddRect(area, "Text").Stretch().Object().Add<Label>("", kLine, kInk);
  caret_ = label_->Object().AddChild("Caret").Add<Image>();
  Show();
}

void TextField::OnFrame() {
  if (!focused_) return;
  // Shown for the first half second after an edit, hidden for the next, and so on.
  caret_->SetEnabled(std::fmod(Time::RealNow() - lastEdit_, kBlinkPeriod) < kBlinkPeriod / 2);
  const bool touchedElsewhere = std::ranges::any_of(Input::Current().Touches(), [&](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !Box().ContainsScreenPoint(touch.position);
  });
  // Keys come before the loss of focus, so what was typed in the frame of an outside touch still
  // counts.
  ReadKeys();
  if (touchedElsewhere || !IsUsable()) Unfocus();
}

void TextField::OnDisable() {
  Control::OnDisable();
  // Without the event: a screen that is closing no longer acts on its fields.
  focused_ = false;
  if (caret_) caret_->SetEnabled(false);
}

void TextField::OnPointerClick(const PointerEvent& /*event*/) { Focus(); }

// Listeners to a change may take the focus away, so it is checked again before each later step. On
// Enter, onEditEnded comes before onSubmitted.
void TextField::ReadKeys() {
  const Input& input = Input::Current();
  if (input.WasPressed(Key::Backspace)) SetText(Unicode::DropLastCharacter(text_));
  if (focused_ && !input.TypedText().empty()) SetText(text_ + input.TypedText());
  if (focused_ && input.WasPressed(Key::Enter)) {
    Unfocus();
    onSubmitted.Raise(std::string(text_));
  }
}

void TextField::Show() {
  lastEdit_ = Time::RealNow();
  label_->SetText(text_);
  placeholder_->Object().SetActive(text_.empty());
  caret_->SetEnabled(focused_);

  // While typing, a long text slides left to keep its end in view.
  const float excess = focused_ ? label_->PreferredWidth() + kCaretWidth - area_->Size().x : 0;
  // In an area 300 wide, a text of 350 and the caret's 4 leave an excess of 54, so the label
  // starts 54 left of the area.
  label_->Box().Stretch({.left = -std::max(0.0f, excess)});
  if (!focused_) return;
  const Rect caret = label_->Block().Caret(label_->Box().LocalRect());
  caret_->color = label_->color;
  // The label's pivot is in its middle by default, so a point in its local space is also an offset
  // from its centre anchor.
  caret_->Box().Place(anchor::kCenter, caret.Center() + Vec2(kCaretWidth / 2, 0),
                      {kCaretWidth, caret.Height()});
}

REGISTER_COMPONENT(TextField);
