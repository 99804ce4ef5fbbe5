// All animals' packs, from settings/animals.json, and the current one. Every launch begins with the giraffe.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "framework/Singletons.h"
#include "themes/ThemePack.h"

/// The packs keep their addresses for the whole run.
class tm_DBTheme : public Quendral::Utils::Singleton<tm_DBTheme> {
 public:
  using CharacterName = ::CharacterName;
  using ThemePack = ::ThemePack;
  using OnThemeChanged = Event<const ThemePack&>;

  class ThemePackDictionary {
   public:
    struct Pair {
      CharacterName key;
      ThemePack value;
    };

    explicit ThemePackDictionary(std::vector<ThemePack> packs);
    ThemePackDictionary(const ThemePackDictionary&) = delete;

    const std::map<CharacterName, const ThemePack*>& GetDictionary() const { return dict_; }
    const std::vector<Pair>& GetAsList() const { return pairs_; }

   private:
    void BuildDictionary();

    std::vector<Pair> pairs_;
    std::map<CharacterName, const ThemePack*> dict_;
  };

  tm_DBTheme();

  /// Raised by every SetTheme that finds its pack, also when that pack was already current.
  OnThemeChanged sig_OnThemeChanged;

  /// Null, with an error in the log, for a name without a pack.
  const ThemePack* GetTheme(CharacterName name) const;
  /// A name without a pack leaves the current one.
  void SetTheme(CharacterName name);
  const std::vector<ThemePackDictionary::Pair>& GetAllThemes() const { return m_Themes.GetAsList(); }
  /// A blank pack if the settings lack the giraffe.
  const ThemePack& GetCurrentTheme() const { return *m_CurrentTheme; }

 private:
  ThemePackDictionary m_Themes;
  ThemePack blank_;
  const ThemePack* m_CurrentTheme = &blank_;
};
