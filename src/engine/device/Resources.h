// The files shipped with the game, by their path below the asset folder. Overlays replace them file by file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/core/Service.h"

class Resources : public Service<Resources> {
 public:
  /// Later folders lie over earlier ones.
  explicit Resources(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

  static std::filesystem::path ShippedFolder();

  /// The file of that path or, failing that, of that path plus an extension. Never one outside the folders.
  static std::optional<std::filesystem::path> Find(std::string_view path);
  static Result<std::string> Read(std::string_view path);
  /// The resource paths of the files directly in a folder, sorted.
  static std::vector<std::string> List(std::string_view folder);

 private:
  std::vector<std::filesystem::path> folders_;
};
