/*
 * Ties a label to a text id and sets its text through LocalizeManager. Enabling subscribes the
 * unit and refreshes it; disabling or destroying it unsubscribes. Translation reads `info.id`, so
 * code that changes the id has to update `info` and not just `id`.
 */
#include "framework/localization/LocalizeUnit.h"

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizeManager.h"

namespace {

// The order matters, since the runs of underscores arise from the earlier replacements: "On / Off"
// becomes "On_/_Off", then "On___Off", then "On_Off".
constexpr std::pair<std::string_view, std::string_view> kIdReplacements[] = {
    {" ", "_"}, {",", ""},  {"/", "_"},   {"?", ""},  {".", ""},
    {"'", ""},  {":", "_"}, {"___", "_"}, {"__", "_"}};

std::string IdFromContent(std::string content) {
  for (const auto& [from, to] : kIdReplacements) content = Strings::Replace(content, from, to);
  return content;
}

}  // namespace

LocalizeUnit& LocalizeUnit::Localize(Label& label, std::string_view textId) {
  LocalizeUnit& unit = label.Object().GetOrAdd<LocalizeUnit>();
  unit.text = label;
  unit.id = unit.content = std::string(textId);
  unit.info = {unit.id, unit.content, unit};
  // Refresh would do nothing here when a reused unit gets a new id in the same language.
  unit.Translate();
  return unit;
}

void LocalizeUnit::OnEnable() {
  Subscribe();
  Refresh();
}

void LocalizeUnit::Subscribe() { LocalizeManager::Subscride(*this); }

void LocalizeUnit::UnSubscribe() { LocalizeManager::UnSubscride(*this); }

void LocalizeUnit::Refresh() {
  // `languageCur` starts as "English", so an English player keeps the authored text on enabling,
  // while a Korean one gets a translation.
  if (languageCur != LocalizeManager::PlayerLanguage()) Translate();
}

void LocalizeUnit::Translate() {
  languageCur = LocalizeManager::PlayerLanguage();
  const std::string translated = LocalizeManager::GetText(info.id);
  // GetText falls back to the id, so an unknown id appears on the label; an empty result leaves
  // its text alone.
  if (!translated.empty() && Target()) Target()->SetText(translated);
}

void LocalizeUnit::TranslateBareId() {
  // Text that differs from the id was set by something else and is kept.
  if (Target() && Target()->Text() == info.id) Translate();
}

void LocalizeUnit::FillContent() {
  if (content.empty() && Target()) content = Target()->Text();
}

void LocalizeUnit::InitOnEditor(Label* plainLabel, Label* richLabel) {
  if (!text) text = plainLabel;
  if (!richTextLabel) richTextLabel = richLabel;
  // Runs after the labels are assigned, because it reads the text from them.
  FillContent();
  info.content = content;
  info.id = IdFromContent(content);
}

void LocalizeUnit::AdoptOwnLabel() {
  if (!Target()) text = Object().Get<Label>();
  if (!content.empty()) return;
  FillContent();
  id = content;
  info = {id, content, *this};
}

// The plain label takes precedence when both are set.
Label* LocalizeUnit::Target() const { return text ? text.Get() : richTextLabel.Get(); }

REGISTER_COMPONENT(LocalizeUnit);
