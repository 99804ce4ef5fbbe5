// Finds files on the device, for developers who try out their own music. Links to folders are not followed.
#pragma once

#include <string>
#include <vector>

#include "framework/Singletons.h"

class SearchLocalFileBase : public RUverevave::Internal::SingletonMono<SearchLocalFileBase> {
 public:
  using Paths = std::vector<std::string>;

  static bool IsAndroidPlatform();
  static bool IsWindowsPlatform() { return false; }
  static bool IsMacOsPlatform() { return false; }
  /// The root of the shared storage; empty when this is not Android.
  static std::string GetAndroidExternalFilesDir();
  static Paths BuildDirectories(const std::string& folder);

  void SetupAndroidVariables();
  bool IsTopLevelReached(const std::string& path) const;
  void SetSearchFilter(std::string filter) { _searchFilter = std::move(filter); }
  bool CompatibleFileExtension(std::string_view file) const;

  // These search the shared storage on Android, and the current folder elsewhere. A folder that cannot be
  // read throws.

  /// By parts of the extension and by the name filter, in any case.
  Paths SearchAllLocalFilesWithExtention(Paths extensions = {});
  /// By a wildcard pattern.
  Paths SearchAllLocalFilesWithExtention2(const std::string& pattern);
  /// The same in natural order, without hidden and system folders; only an unreadable root throws.
  Paths SearchAllLocalFilesWithExtention3(const std::string& pattern);

  Paths SearchLocalFileWithPath(const std::string& folder, bool includeSubFolder) const;
  void SearchLocalFileWithPath2(const std::string& folder, const std::string& pattern, bool includeSubFolder);

  void OnStart() override { SetupAndroidVariables(); }

 private:
  std::string Root();
  bool PassesFilters(const std::string& file) const;

  std::string _searchFilter, _rootAndroidPath;
  Paths _fileExtensions;
  bool isSetupAndroidVAriable = false;
  Paths filesList;
};
