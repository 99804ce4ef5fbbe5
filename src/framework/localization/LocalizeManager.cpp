/*
 * Builds a dictionary from the registered table and looks texts up in it by id and profile
 * language. Preload settles the language, reads the table and then updates the subscribed labels
 * and flags; Init does the same and then marks the dictionary as final. Labels and flags add
 * themselves to the manager's lists, which RefeshAllText walks after a change of language. Lookups
 * work before the table is there, by falling back to the given value or the id.
 */
#include "framework/localization/LocalizeManager.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/text/Fonts.h"
#include "framework/localization/LocalizeDataCollection.h"
#include "framework/localization/LocalizeFlag.h"
#include "framework/localization/LocalizeUnit.h"
#include "framework/startup/GSystem.h"

namespace {

// Applied in this order to each text: "<color = RED>" becomes "<color =#FF0000>" and then
// "<color=#FF0000>".
constexpr std::pair<std::string_view, std::string_view> kRepairs[] = {
    {"= RED", "=#FF0000"},
    {"color =", "color="},
    {"/ color", "/color"},
    {LocalizeDataData::kLineFeedMark, "\n"}};

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& member) {
  // A component that subscribes each time it is enabled stays in the list once, and so is called
  // once per refresh.
  if (std::find(list.begin(), list.end(), &member) == list.end()) list.emplace_back(member);
}

/// Walks a copy, since a call may change the list.
template <class T>
void CallEach(std::vector<Ref<T>> list, void (T::*method)()) {
  for (const Ref<T>& member : list) {
    if (member) (member.Get()->*method)();
  }
}

}  // namespace

void LocalizeManager::OnCreate() {
  if (!Object().Parent()) Object().KeepAcrossScenes();
  Fonts::SetLanguage(PlayerLanguage());
}

void LocalizeManager::OnStart() {
  // Without a registered table there is nothing to preload, and the work is left to Init.
  if (!isInit && LocalizeDataCollection::Registered()) Preload();
}

std::string LocalizeManager::GetText(std::string_view id, std::string_view originalValue) {
  if (const LocalizeManager* manager = instance()) {
    if (const auto row = manager->dic.find(id); row != manager->dic.end()) {
      const std::string& text = row->second.In(PlayerLanguage());
      // A row whose column for this language is empty counts as missing, so the caller's fallback
      // is shown instead of a blank label.
      if (!text.empty()) return text;
    }
  }
  return std::string(originalValue.empty() ? id : originalValue);
}

std::string LocalizeManager::PlayerLanguage() {
  const GSystem* system = GSystem::instance();
  return system && system->userData ? system->userData->language : "";
}

void LocalizeManager::Init() {
  Preload();
  // Set only after Preload, because ReadTable empties the dictionary only while this is false.
  Instance()->isInit = true;
}

void LocalizeManager::Preload() {
  // The language has to be known before any label is translated.
  DetectLanguage();
  LocalizeManager& manager = *Instance();
  manager.ReadTable();
  // A label enabled before the table was read shows its id but has already recorded the player's
  // language, so Refresh alone would skip it.
  CallEach(manager.listText, &LocalizeUnit::TranslateBareId);
  RefeshAllText();
}

void LocalizeManager::ReadTable() {
  data = LocalizeDataCollection::Registered();
  if (!data) return;
  if (!isInit) dic.clear();  // a newer cloud copy replaces what was preloaded
  for (const auto& row : *data) {
    // The first row with an id wins. After Init this also keeps existing entries, so a later read
    // only adds new ids.
    if (dic.contains(row->ID)) continue;
    for (const Language& language : kLanguages) {
      std::string& text = (*row).*language.column;
      // The repair is written back into the shared table, before the row is copied into the
      // dictionary.
      text = FilerErrorString(text);
    }
    dic.emplace(row->ID, *row);
  }
}

void LocalizeManager::DetectLanguage() {
  GSystem* system = GSystem::instance();
  // A language that is already stored is never overwritten, so the player's own choice survives a
  // restart on any device.
  if (!system || !system->userData || !system->userData->language.empty()) return;
  const std::string& device = Device::Current().language;
  const bool isDetected = IsChinaSystem() || device == "Japanese" || device == "Korean";
  // The device's name is stored as reported: "Korean" stays "Korean", while "French" becomes
  // "English".
  system->userData->language = isDetected ? device : "English";
  system->SaveUserData();
}

bool LocalizeManager::IsChinaSystem() {
  const std::string& device = Device::Current().language;
  return device == "Chinese" || device == "ChineseSimplified" || device == "ChineseTraditional";
}

std::string LocalizeManager::FilerErrorString(std::string text) {
  for (const auto& [slip, repair] : kRepairs) text = Strings::Replace(text, slip, repair);
  return text;
}

void LocalizeManager::RefeshAllText() {
  const LocalizeManager* manager = instance();
  if (!manager) return;
  // The fonts are switched before the labels receive text in the new language.
  Fonts::SetLanguage(PlayerLanguage());
  CallEach(manager->listText, &LocalizeUnit::Refresh);
  CallEach(manager->listFlag, &LocalizeFlag::Refresh);
}

void LocalizeManager::Subscride(LocalizeUnit& unit) {
  if (LocalizeManager* manager = instance()) AddOnce(manager->listText, unit);
}

void LocalizeManager::Subscride(LocalizeFlag& flag) {
  if (LocalizeManager* manager = instance()) AddOnce(manager->listFlag, flag);
}

void LocalizeManager::UnSubscride(LocalizeUnit& unit) {
  // A label can go away after the manager, in which case there is no list left to clean. A second
  // call for the same label removes nothing.
  if (IsInstanceValid()) std::erase(Instance()->listText, &unit);
}

void LocalizeManager::UnSubscride(LocalizeFlag& flag) {
  if (IsInstanceValid()) std::erase(Instance()->listFlag, &flag);
}

REGISTER_COMPONENT(LocalizeManager);
