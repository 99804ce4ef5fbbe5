/*
 * Reads and writes whole files through C streams, and turns failures into messages that start with
 * the path. A write goes to a draft that is renamed over the target as its last step. PathInside
 * judges a name by its text alone and does not look at the disk.
 */
#include "engine/device/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Reads errno, so call it before anything else can change that.
Failure SystemFailure(const fs::path& path) {
  return {fmt::format("{}: {}", path.string(), std::generic_category().message(errno))};
}

}  // namespace

Result<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return Failure{fmt::format("{}: {}", path.string(), error.message())};
  const File file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return SystemFailure(path);
  std::string bytes(size, '\0');
  if (std::fread(bytes.data(), 1, size, file.get()) != size) return SystemFailure(path);
  return bytes;
}

Result<> WriteFile(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;  // opening the file reports it
  fs::create_directories(path.parent_path(), ignored);

  // The draft lies beside the target, because a rename cannot cross file systems. mkstemp replaces
  // the six X in place.
  std::string draft = path.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return SystemFailure(path);
  const File file(fdopen(descriptor, "wb"), std::fclose);
  // Stops at the first step that fails, so an incomplete draft never replaces the target. The
  // flush must precede the rename, or buffered bytes would still be missing from the new file.
  const bool written = file &&
                       (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                       std::fflush(file.get()) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
  if (written) return {};
  // Taken before the draft is removed, since the removal may change errno.
  const Failure failure = SystemFailure(path);
  fs::remove(draft, ignored);
  return failure;
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  // Folding the dots first shows where a name really leads: "a/../b" becomes "b" and passes, while
  // "a/../../b" becomes "../b" and is refused.
  const fs::path relative = fs::path(name).lexically_normal();
  if (relative.is_absolute() || relative == "." || *relative.begin() == "..") return std::nullopt;
  return folder / relative;
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }
