/*
 * Loads the packs from the settings, indexes them by name and switches the current one. The
 * dictionary points into the list, so the list must be complete before the pointers are taken.
 */
#include "themes/tm_DBTheme.h"

#include "engine/core/EnumName.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace {

struct AnimalSettings {
  std::vector<ThemePack> packs;

  void Fields(JsonFields& f) { f("packs", packs); }
};

}  // namespace

tm_DBTheme::ThemePackDictionary::ThemePackDictionary(std::vector<ThemePack> packs) {
  // A braced list is evaluated from left to right, so the key is read before the pack is moved
  // from.
  for (ThemePack& pack : packs) pairs_.push_back({pack.m_Name, std::move(pack)});
  BuildDictionary();
}

void tm_DBTheme::ThemePackDictionary::BuildDictionary() {
  // Of two packs with one name the first stays in the dictionary; the second remains in the list.
  for (const Pair& pair : pairs_) dict_.emplace(pair.key, &pair.value);
}

tm_DBTheme::tm_DBTheme() : m_Themes(LoadSettings<AnimalSettings>("settings/animals.json").packs) {
  SetTheme(CharacterName::Giraffe);
}

const ThemePack* tm_DBTheme::GetTheme(CharacterName name) const {
  const auto found = m_Themes.GetDictionary().find(name);
  if (found != m_Themes.GetDictionary().end()) return found->second;
  Log::Error("Theme not found: {}", EnumName(name));
  return nullptr;
}

void tm_DBTheme::SetTheme(CharacterName name) {
  const ThemePack* pack = GetTheme(name);
  if (!pack) return;
  m_CurrentTheme = pack;
  sig_OnThemeChanged.Raise(*pack);
}
