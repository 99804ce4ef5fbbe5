/*
 * Resolves paths, then reads, writes, lists and deletes files, and optionally enciphers saved
 * text. Relative paths go through PathBelowFolder, while absolute ones are taken as given. A
 * refused path becomes an empty string, which the checks in each operation turn into "nothing" or
 * false. Text files are handled on top of the byte functions, and SaveFile resolves its path
 * before it passes the work to SaveFileOtherThread.
 */
#include "framework/utils/FileUtilities.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "framework/utils/Encryption.h"

namespace fs = std::filesystem;

namespace Quendral::Utils::FileUtilities {
namespace {

struct EncodingSettings {
  // The member initialisers run before this body, so the settings are read over defaults that are
  // already in place.
  EncodingSettings() { ReadJsonValue(LoadSettings<JsonValue>("settings/files.json"), *this); }

  void Fields(JsonFields& f) {
    f("IS_ENCYPT_GAME", IS_ENCYPT_GAME);
    f("ENCYPT_GAME_KEY", ENCYPT_GAME_KEY);
  }

  bool IS_ENCYPT_GAME = true;
  std::string ENCYPT_GAME_KEY;
};

/// Empty unless the path names something below the persistent folder.
std::string PathBelowFolder(std::string_view path) {
  while (path.starts_with('/')) path.remove_prefix(1);
  return PathInside(GetWritableFolder(), path).value_or("").string();
}

std::string FullPath(std::string_view path, bool isAbsolutePath) {
  return isAbsolutePath ? std::string(path) : PathBelowFolder(path);
}

bool IsFile(const std::string& fullPath) {
  std::error_code unreachable;
  // With an error code, a path that cannot be examined counts as no file instead of throwing.
  return fs::is_regular_file(fullPath, unreachable);
}

}  // namespace

std::string GetWritableFolder() { return Device::Current().PersistentFolder().string(); }

std::string GetWritablePath(std::string_view relativePath) {
  // An empty path stands for the folder itself, which PathBelowFolder would refuse. The slash lets
  // a caller append a name.
  return relativePath.empty() ? GetWritableFolder() + "/" : PathBelowFolder(relativePath);
}

void CreateDirectory(std::string_view folder, bool replace) {
  const std::string fullPath = PathBelowFolder(folder);
  // Stops before the removal below, so that `replace` does not work on a refused path.
  if (fullPath.empty()) return;
  if (replace) fs::remove_all(fullPath);
  fs::create_directories(fullPath);
}

std::optional<std::string> LoadFile(std::string_view path, bool isAbsolutePath) {
  const std::string fullPath = FullPath(path, isAbsolutePath);
  // A missing file is an ordinary answer; one that exists but cannot be read throws.
  if (!IsFile(fullPath)) return std::nullopt;
  auto bytes = ReadFile(fullPath);
  if (!bytes) throw std::runtime_error(bytes.Error());
  return std::move(*bytes);
}

std::optional<std::vector<std::string>> LoadTextFile(std::string_view path, bool isAbsolutePath) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  auto text = LoadFile(path, isAbsolutePath);
  if (!text) return std::nullopt;
  // Left in place, the mark would become part of the first line.
  if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  // The pairs must go first: replacing lone carriage returns first would make two line feeds of
  // each pair, and so add blank lines.
  auto lines = Strings::Split(Strings::Replace(Strings::Replace(*text, "\r\n", "\n"), "\r", "\n"), '\n');
  // A closing line feed leaves an empty piece after it, which is no line. Only one is dropped, so
  // real blank lines at the end survive.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::optional<std::vector<std::string>> GetFiles(std::string_view folder, bool isAbsolutePath) {
  const std::string fullPath = FullPath(folder, isAbsolutePath);
  if (!fs::is_directory(fullPath)) return std::nullopt;
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(fullPath)) {
    if (IsFile(entry.path())) files.push_back(entry.path());
  }
  // The directory iterator promises no order. This one is plain text order, so "track10" comes
  // before "track2".
  std::ranges::sort(files);
  return files;
}

bool IsFileExist(std::string_view path, bool isAbsolutePath) {
  const fs::path fullPath = FullPath(path, isAbsolutePath);
  // Done even when the file is missing, so that a write can follow. A bare name or an empty path
  // has no parent to create.
  if (fullPath.has_parent_path()) fs::create_directories(fullPath.parent_path());
  return IsFile(fullPath);
}

bool DeleteFile(std::string_view path, bool isAbsolutePath) {
  const std::string fullPath = FullPath(path, isAbsolutePath);
  // fs::remove would also delete an empty folder, so the file check comes first.
  return IsFile(fullPath) && fs::remove(fullPath);
}

std::optional<std::string> SaveFile(std::string_view bytes, std::string_view path, bool isAbsolutePath) {
  return SaveFileOtherThread(bytes, FullPath(path, isAbsolutePath));
}

std::optional<std::string> SaveTextFile(const std::vector<std::string>& lines, std::string_view path,
                                        bool isAbsolutePath) {
  std::string text;
  // Each line gets a line feed, the last one too; LoadTextFile drops the empty piece that this
  // leaves.
  for (const std::string& line : lines) text += line + '\n';
  return SaveFile(text, path, isAbsolutePath);
}

std::optional<std::string> SaveFileOtherThread(std::string_view bytes, const std::string& fullPath) {
  // This is where a relative path refused in SaveFile ends up.
  if (fullPath.empty()) return std::nullopt;
  if (const auto written = WriteFile(fullPath, bytes); !written) throw std::runtime_error(written.Error());
  return fullPath;
}

std::string EncodeData(std::string_view text) {
  const auto& settings = PerRun<EncodingSettings>();
  return settings.IS_ENCYPT_GAME ? Encryption::Encrypt(text, settings.ENCYPT_GAME_KEY) : std::string(text);
}

std::string DecodeData(std::string_view text) {
  const auto& settings = PerRun<EncodingSettings>();
  if (!settings.IS_ENCYPT_GAME) return std::string(text);
  bool isDecoded = false;
  const std::string plain =
      Encryption::Decrypt(text, settings.ENCYPT_GAME_KEY, [&](bool ok) { isDecoded = ok; });
  // Judged by the reported outcome and not by an empty `plain`, because an encoded empty text must
  // come back empty and not as its cipher text.
  return isDecoded ? plain : std::string(text);
}

}  // namespace Quendral::Utils::FileUtilities
