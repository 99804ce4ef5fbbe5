// A downloaded file kept in the persistent folder, next to a companion that holds its content version.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class DownloadCache {
 public:
  /// Nothing for a negative version, or a name that is empty or leads out of the folder.
  static std::optional<DownloadCache> For(const std::string& name, int wantedVersion);

  /// The stored file's address if that is recent enough, otherwise `url`.
  std::string ChooseSource(const std::string& url) const;
  /// Keeps what came from `source` as the wanted version.
  void Store(const std::string& source, std::string_view bytes) const;
  /// Removes the stored file, if that is what `source` is.
  void Discard(const std::string& source) const;

 private:
  DownloadCache() = default;
  int StoredVersion() const;
  std::string Address() const { return "file://" + file_.string(); }

  std::string name_;
  std::filesystem::path file_, companion_;
  int wantedVersion_ = 0;
};
