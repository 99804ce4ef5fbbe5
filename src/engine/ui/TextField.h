// One line that the player types. A click gives it the keyboard; Enter or a touch elsewhere takes it away.
#pragma once

#include "engine/ui/Control.h"

class Image;
class Label;

class TextField : public Control {
 public:
  /// Raised for changes by code as well as by typing.
  Event<const std::string&> onChanged;
  /// Enter was pressed.
  Event<const std::string&> onSubmitted;
  /// The field lost the keyboard, by Enter or otherwise.
  Event<const std::string&> onEditEnded;
  Event<> onFocused;
  /// In characters.
  std::size_t lengthLimit = 200;

  // The field makes these children itself; builders style them.
  UiRect& TextArea() const { return *area_; }
  Label& TextLabel() const;
  Label& Placeholder() const;

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  void SetTextSilently(std::string_view text);
  void Focus();
  void Unfocus();
  bool IsFocused() const { return focused_; }

  void OnAttach() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void ReadKeys();
  void Show();

  std::string text_;
  bool focused_ = false;
  double lastEdit_ = 0;
  Ref<UiRect> area_;
  Ref<Label> label_, placeholder_;
  Ref<Image> caret_;
};
