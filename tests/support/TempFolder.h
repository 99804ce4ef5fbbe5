// A fresh folder that is removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp overwrites the six X in place, so it needs a writable string.
    std::string pattern = std::filesystem::temp_directory_path() / "pulsecutter-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder can be made");
    path_ = pattern;
  }
  // A copy's destructor would remove the folder under the original.
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};
