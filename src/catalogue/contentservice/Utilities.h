// The content service client's trace line, platform tests and local files.
#pragma once

#include <optional>
#include <string>

namespace Quendral::QCM::Utilities {

void OnTrace(std::string_view method);
/// `start` is a reading of the real-time clock.
int MillisecondsSince(double start);

bool IsAndroid();
bool IsIOS();
bool IsIOSorAndroid();
bool acceptMp3(std::string_view name);
bool acceptBlueprint(std::string_view name);
bool acceptBin(std::string_view name);

/// Whether an address that the server gave may be asked. A file never may, and one of the stand-ins only
/// while the service itself is one.
bool IsServerAddress(std::string_view url);

/// Empty for a path that leads out of the persistent folder.
std::string GetWritablePath(std::string_view relativeFilePath);
std::string GetApplicationStreamingPath(std::string_view name);
std::string GetLocalFileName(std::string_view urlSongData);
std::string GetLocalSongFilePath(std::string_view urlSongData, bool isLocal);

bool IsFileExist(const std::string& filePath, bool isAbsolutePath = false);
std::optional<std::string> LoadFile(const std::string& filePath, bool isAbsolutePath = false);
/// A path is written at most once a second: a save that comes sooner waits for its turn.
void SaveFile(std::string_view bytes, const std::string& filePath, bool isAbsolutePath = false);
/// The text of the file of that name in the persistent folder, or else among the assets; "" without one.
std::string GetAndCheckLocalFileWithStreamingAsset(std::string_view path);

namespace IPManager {
std::string GetLocalIPAddress();
}

}  // namespace Quendral::QCM::Utilities
