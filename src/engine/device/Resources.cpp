/*
 * Looks up resource paths in a list of folders, of which the later ones win. Find goes from the
 * last folder to the first and stops at the first match, Read loads what Find returns, and List
 * merges the names from all folders.
 */
#include "engine/device/Resources.h"

#include <fmt/format.h>

#include <set>

#include "engine/device/Files.h"

namespace fs = std::filesystem;

fs::path Resources::ShippedFolder() { return fs::weakly_canonical(ProgramFolder() / "../assets"); }

std::optional<fs::path> Resources::Find(std::string_view path) {
  const auto& folders = Current().folders_;
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    auto file = PathInside(*folder, path);
    // PathInside refuses a name for its text, whatever the folder, so trying the others would be
    // pointless.
    if (!file) return std::nullopt;
    std::error_code missing;
    if (fs::is_regular_file(*file, missing)) return file;
    // Without an exact match, "art/hero" finds "art/hero.png" by its stem. This happens folder by
    // folder, so such a file in an overlay beats an exact match below it. Between several
    // extensions the directory's order decides, which is not fixed.
    for (const auto& entry : fs::directory_iterator(file->parent_path(), missing)) {
      if (entry.path().stem() == file->filename() && entry.is_regular_file(missing)) return entry.path();
    }
  }
  return std::nullopt;
}

Result<std::string> Resources::Read(std::string_view path) {
  const auto file = Find(path);
  if (!file) return Failure{fmt::format("There is no resource \"{}\"", path)};
  return ReadFile(*file);
}

std::vector<std::string> Resources::List(std::string_view folder) {
  // The set sorts the paths and keeps one of each where an overlay replaces a file.
  std::set<std::string> paths;
  for (const fs::path& root : Current().folders_) {
    const auto inside = PathInside(root, folder);
    if (!inside) continue;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(*inside, missing)) {
      if (entry.is_regular_file(missing)) paths.insert((folder / entry.path().filename()).string());
    }
  }
  return {paths.begin(), paths.end()};
}
