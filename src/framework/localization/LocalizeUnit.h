// Keeps a label in the player's language.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class LocalizeUnit;

struct LocalizeInfo {
  std::string id;
  /// The label's authored text.
  std::string content;
  Ref<LocalizeUnit> localizeUnit;
};

class LocalizeUnit : public Component {
 public:
  /// Shows the text of that id on the label, now and after every change of language. Call it again for
  /// another id.
  static LocalizeUnit& Localize(Label& label, std::string_view textId);

  void Subscribe();
  void UnSubscribe();
  /// Translates the label if it does not show the player's language yet.
  void Refresh();
  /// Translates it in any case.
  void Translate();
  /// Translates it if it shows its id, as it does before the table is there.
  void TranslateBareId();
  void FillContent();

  // For scene builders.

  /// Takes the labels that are still missing, and derives the id from the authored text.
  void InitOnEditor(Label* plainLabel, Label* richLabel);
  /// Takes the label of its own object, whose authored text is also the id.
  void AdoptOwnLabel();

  void OnEnable() override;
  void OnDisable() override { UnSubscribe(); }
  void OnDestroy() override { UnSubscribe(); }

  Ref<Label> text, richTextLabel;
  std::string id, content;
  LocalizeInfo info;
  std::string languageCur = "English";

 private:
  Label* Target() const;
};
