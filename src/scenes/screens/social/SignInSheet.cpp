/*
 * Shows a sheet that asks for a player's name and reports the result through a callback.
 * AskForName stores the callback, builds the sheet from a template made on the spot and focuses
 * its text field. A known name, OK, a submitted field, Cancel and the back key all end in Close,
 * which destroys the sheet and answers with the name, or with nullopt after a cancel.
 */
#include "scenes/screens/social/SignInSheet.h"

#include <span>

#include "engine/core/Strings.h"
#include "engine/device/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "framework/GUI.h"
#include "scenes/kit/Kit.h"

namespace {

constexpr int kOrder = 84;
constexpr std::size_t kMostAccountsOffered = 3;

Button& AccountButton(SceneObject& line, const std::string& name) {
  Button& button = kit::BlankButton(line, "Account " + name, {260, 96}, kit::kMist, Image::kRound);
  Label& caption = kit::Name(kit::FaceOf(button).Object(), kit::kSmallSize);
  caption.Box().Stretch(Margins::Sides(24));
  caption.SetText(name);
  return button;
}

}  // namespace

void SignInSheet::AskForName(const std::vector<std::string>& knownNames, Answer answer) {
  // Ends a request that is still open, so its caller gets nullopt before the new callback takes
  // its place.
  Close(std::nullopt);
  answer_ = std::move(answer);
  sheet_ = Instantiate({"SignInSheet", [&](SceneObject& root) { Build(root, knownNames); }}, Object());
  sheet_->GetInChildren<TextField>()->Focus();
}

void SignInSheet::Build(SceneObject& root, const std::vector<std::string>& knownNames) {
  root.Add<Canvas>(kOrder);
  auto& card = kit::Popup(root);
  card.SetLocalScale(Vec3(0.8f));
  Animate(card).ScaleTo(1.0f, 0.16f, Ease::OutBack);
  kit::Emblem(card, "user", kit::kBlue);
  kit::Heading(card, "Who is playing?");
  kit::Paragraph(card, "Other players on this device are your friends.").color = kit::kSoftInk;

  TextField& field = kit::Field(card, "Name", "Your name");
  field.lengthLimit = kLongestName;
  if (!knownNames.empty()) {
    auto& line = kit::Row(card, 20);
    // A span's first() must not be asked for more than it holds, hence the minimum: five known
    // names give three buttons, two give two.
    for (const std::string& name :
         std::span(knownNames).first(std::min(knownNames.size(), kMostAccountsOffered))) {
      AccountButton(line, name).onClick.Connect(*this, [this, name] { Close(name); });
    }
  }

  Button& accept = kit::PrimaryButton(card, "OK");
  accept.SetInteractable(false);
  // Shared by OK and the field. Submitting from the field bypasses the button, so the button's
  // state is tested here to turn down a blank name.
  const auto submit = [this, &field, &accept] {
    if (accept.IsInteractable()) Close(field.Text());
  };
  field.onChanged.Connect(
      accept, [&accept](const std::string& text) { accept.SetInteractable(!Strings::Trim(text).empty()); });
  field.onSubmitted.Connect(*this, [submit](const std::string&) { submit(); });
  accept.onClick.Connect(*this, submit);
  kit::QuietButton(card, "Cancel").onClick.Connect(*this, [this] { Close(std::nullopt); });
}

void SignInSheet::OnFrame() {
  // Tested from left to right, so the back key is taken from the GUIManager only while a request
  // is open and the key was pressed.
  if (answer_ && Input::Current().WasPressed(Key::Back) && GUIManager::instance()->TakeBackKey()) {
    Close(std::nullopt);
  }
}

void SignInSheet::Close(const std::optional<std::string>& name) {
  if (sheet_) sheet_->Destroy();
  // The member is emptied before the call, so a callback may call AskForName again without its new
  // request being lost, and no callback is answered twice.
  if (const Answer answer = std::exchange(answer_, {})) answer(name);
}

REGISTER_COMPONENT(SignInSheet);
