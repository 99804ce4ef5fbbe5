/*
 * Walks the device's folders and gathers the paths of files that pass a filter. The three
 * whole-device searches start at Root(). The first filters by extension and name, the second by a
 * wildcard pattern, and both leave the descent to CollectFiles. The third descends by itself, so
 * that it can skip folders by name and survive unreadable ones, and sorts its result. The
 * extensions and the name filter stay in the object between calls.
 */
#include "catalogue/tools/SearchLocalFileBase.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/Host.h"
#include "framework/utils/AlphanumComparatorFast.h"

namespace fs = std::filesystem;

namespace {

using Paths = SearchLocalFileBase::Paths;
using Filter = std::function<bool(const std::string& file)>;

// Files of a folder come before those of its inner folders. Nothing is caught here, so one
// unreadable folder ends the whole walk with an exception.
void CollectFiles(const std::string& folder, const Filter& keeps, bool includeSubFolder, Paths& found) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    // With an error code a link that leads nowhere counts as no file; without it the check could
    // throw and end the search.
    std::error_code brokenLink;
    if (entry.is_regular_file(brokenLink) && keeps(entry.path())) found.push_back(entry.path());
  }
  if (!includeSubFolder) return;
  for (const std::string& inner : SearchLocalFileBase::BuildDirectories(folder))
    CollectFiles(inner, keeps, true, found);
}

Filter NameMatches(const std::string& pattern) {
  // Only the star and the question mark are wildcards.
  const std::string escaped = Strings::Replace(Strings::Replace(pattern, "\\", "\\\\"), "[", "\\[");
  // Compares the file name alone, with case. As no flags are set, a star also matches a leading
  // dot. The pattern "a[1]*" finds "a[1].mp3", since its bracket no longer opens a set.
  return [escaped](const std::string& file) {
    return fnmatch(escaped.c_str(), fs::path(file).filename().c_str(), 0) == 0;
  };
}

bool IsHiddenOrSystem(const std::string& folder) {
  const std::string name = fs::path(folder).filename();
  return name.starts_with('.') || name.starts_with("com.") || name.starts_with('_') ||
         name.starts_with("Android");
}

bool ContainsInAnyCase(const std::string& text, const std::string& part) {
  return Strings::Contains(Strings::ToLower(text), Strings::ToLower(part));
}

}  // namespace

bool SearchLocalFileBase::IsAndroidPlatform() { return Device::Current().platform == Platform::Android; }

std::string SearchLocalFileBase::GetAndroidExternalFilesDir() {
  if (!IsAndroidPlatform()) return "";
  const auto folder = Host::SharedStorageFolder();
  if (folder) return *folder;
  Log::Warning("Error fetching native Android external storage dir: {}", folder.Error());
  return fs::current_path();
}

void SearchLocalFileBase::SetupAndroidVariables() {
  _rootAndroidPath = GetAndroidExternalFilesDir();
  isSetupAndroidVAriable = true;
}

// On Android the folder is asked for once and kept. Elsewhere the current folder is read at each
// call, so a change of it takes effect.
std::string SearchLocalFileBase::Root() {
  if (!IsAndroidPlatform()) return fs::current_path();
  if (!isSetupAndroidVAriable) SetupAndroidVariables();
  return _rootAndroidPath;
}

// On Android this reads the kept root without fetching it, so SetupAndroidVariables must have run.
// With the root /storage/emulated/0, any folder directly inside /storage/emulated counts as the
// top. Elsewhere only the file system's root does.
bool SearchLocalFileBase::IsTopLevelReached(const std::string& path) const {
  const fs::path full = fs::absolute(path).lexically_normal();
  return IsAndroidPlatform() ? full.parent_path() == fs::path(_rootAndroidPath).parent_path()
                             : !full.has_relative_path();
}

Paths SearchLocalFileBase::BuildDirectories(const std::string& folder) {
  Paths folders;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // A loop of links would make a search endless.
    if (!entry.is_symlink() && entry.is_directory()) folders.push_back(entry.path());
  }
  return folders;
}

// Stricter than PassesFilters: the whole extension must match, in the same case. It is given
// without its dot.
bool SearchLocalFileBase::CompatibleFileExtension(std::string_view file) const {
  return _fileExtensions.empty() || std::ranges::any_of(_fileExtensions, [&](const std::string& each) {
           return file.ends_with("." + each);
         });
}

bool SearchLocalFileBase::PassesFilters(const std::string& file) const {
  const std::string name = fs::path(file).filename();
  // Without a dot rfind gives npos, which substr would reject with an exception; the smaller
  // value, the name's size, yields an empty extension. "song.MP3" gives ".MP3", which the wanted
  // part "mp" matches.
  const std::string extension = name.substr(std::min(name.rfind('.'), name.size()));
  const auto isWanted = [&](const std::string& each) {
    return !each.empty() && ContainsInAnyCase(extension, each);
  };
  // True for an empty list as well as for one of empty strings. An empty string beside real
  // extensions is ignored by isWanted.
  const bool wantsAll = std::ranges::all_of(_fileExtensions, &std::string::empty);
  return (wantsAll || std::ranges::any_of(_fileExtensions, isWanted)) &&
         ContainsInAnyCase(name, _searchFilter);
}

Paths SearchLocalFileBase::SearchAllLocalFilesWithExtention(Paths extensions) {
  // The list outlives this search and also governs later calls of SearchLocalFileWithPath and
  // CompatibleFileExtension.
  _fileExtensions = std::move(extensions);
  return SearchLocalFileWithPath(Root(), true);
}

Paths SearchLocalFileBase::SearchLocalFileWithPath(const std::string& folder, bool includeSubFolder) const {
  Paths found;
  CollectFiles(
      folder, [this](const std::string& file) { return PassesFilters(file); }, includeSubFolder, found);
  return found;
}

Paths SearchLocalFileBase::SearchAllLocalFilesWithExtention2(const std::string& pattern) {
  Paths found;
  CollectFiles(Root(), NameMatches(pattern), true, found);
  return found;
}

Paths SearchLocalFileBase::SearchAllLocalFilesWithExtention3(const std::string& pattern) {
  // The walk appends to filesList, so results of an earlier search must go first.
  filesList.clear();
  SearchLocalFileWithPath2(Root(), pattern, true);
  Paths sorted = filesList;
  std::stable_sort(sorted.begin(), sorted.end(), AlphanumComparatorFast());
  return sorted;
}

void SearchLocalFileBase::SearchLocalFileWithPath2(const std::string& folder, const std::string& pattern,
                                                   bool includeSubFolder) {
  if (Strings::Trim(folder).empty()) return;
  // Not recursive, because the loop below must test folder names before entering them. It stands
  // outside the try, so an unreadable folder throws to the level above, which logs it, leaves its
  // own loop and keeps what was found. The root has no such level, and its failure reaches the
  // caller.
  CollectFiles(folder, NameMatches(pattern), false, filesList);
  if (!includeSubFolder) return;
  try {
    for (const std::string& inner : BuildDirectories(folder)) {
      if (!IsHiddenOrSystem(inner)) SearchLocalFileWithPath2(inner, pattern, true);
    }
  } catch (const fs::filesystem_error& failure) {
    Log::Error("Get Local Files Exception: {}", failure.what());
  }
}

REGISTER_COMPONENT(SearchLocalFileBase);
