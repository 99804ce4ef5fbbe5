// Files in the persistent folder. A relative path that leads out of it counts as an empty one, for which
// every operation gives nothing or false. A read or write that the system refuses throws.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quendral::Utils::FileUtilities {

std::string GetWritableFolder();
/// Empty for a path that leads out of the folder.
std::string GetWritablePath(std::string_view relativePath);

/// With `replace`, an existing folder is emptied.
void CreateDirectory(std::string_view folder, bool replace = false);
std::optional<std::string> LoadFile(std::string_view path, bool isAbsolutePath = false);
std::optional<std::vector<std::string>> LoadTextFile(std::string_view path, bool isAbsolutePath = false);
/// The full paths of the files directly in a folder, sorted.
std::optional<std::vector<std::string>> GetFiles(std::string_view folder, bool isAbsolutePath = false);
/// Also creates the file's folder.
bool IsFileExist(std::string_view path, bool isAbsolutePath = false);
bool DeleteFile(std::string_view path, bool isAbsolutePath = false);

// These give the full path, and never leave a partial file.
std::optional<std::string> SaveFile(std::string_view bytes, std::string_view path,
                                    bool isAbsolutePath = false);
std::optional<std::string> SaveTextFile(const std::vector<std::string>& lines, std::string_view path,
                                        bool isAbsolutePath = false);
/// The one operation that any thread may call.
std::optional<std::string> SaveFileOtherThread(std::string_view bytes, const std::string& fullPath);

// The switch and the pass of these are in settings/files.json.
std::string EncodeData(std::string_view text);
/// Text that was never encoded comes back as it is.
std::string DecodeData(std::string_view text);

}  // namespace Quendral::Utils::FileUtilities
