// Answers text ids in the player's language, and refreshes the labels and flags when that changes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/LocalizeDataData.h"
#include "framework/startup/Singletons.h"

class LocalizeDataCollection;
class LocalizeFlag;
class LocalizeUnit;

class LocalizeManager : public Quendral::Utils::SingletonMono<LocalizeManager> {
 public:
  /// Without a text in the player's language: `originalValue`, or the id when that is empty too.
  static std::string GetText(std::string_view id, std::string_view originalValue = {});
  /// As the profile stores it; empty until it has been detected.
  static std::string PlayerLanguage();

  /// Builds the dictionary from the registry's table, and translates the labels that are already up.
  static void Init();
  /// The same ahead of Init, with the shipped table, so that the loading screen is translated too.
  static void Preload();
  /// Gives a player without a language the device's.
  static void DetectLanguage();
  static bool IsChinaSystem();
  /// Repairs translators' common slips.
  static std::string FilerErrorString(std::string text);

  /// Call after changing the profile's language.
  static void RefeshAllText();
  static void Subscride(LocalizeUnit& unit);
  static void Subscride(LocalizeFlag& flag);
  static void UnSubscride(LocalizeUnit& unit);
  static void UnSubscride(LocalizeFlag& flag);

  void OnCreate() override;
  /// Preloads.
  void OnStart() override;

  static inline std::string language_current;
  bool isInit = false;
  std::shared_ptr<LocalizeDataCollection> data;
  std::map<std::string, LocalizeDataData, std::less<>> dic;
  std::vector<Ref<LocalizeUnit>> listText;
  std::vector<Ref<LocalizeFlag>> listFlag;

 private:
  void ReadTable();
};
