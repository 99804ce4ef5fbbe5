#include "catalogue/contentservice/Utilities.h"

#include "catalogue/contentservice/ContentServiceSettings.h"
#include "catalogue/contentservice/EventData.h"
#include "catalogue/contentservice/SingletonQcm.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/device/Files.h"
#include "engine/device/Host.h"
#include "engine/device/Resources.h"
#include "framework/utils/FileUtilities.h"

namespace Quendral::QCM::Utilities {
namespace {

constexpr double kSecondsBetweenWrites = 1;

std::string FullPath(const std::string& filePath, bool isAbsolutePath) {
  return isAbsolutePath || filePath.empty() ? filePath : GetWritablePath(filePath);
}

struct SafeDataSave {
  void Write() const {
    const auto written = WriteFile(FullPath(filePath, isAbsolutePath), data);
    if (!written) Log::Info("Save file fail: {}", written.Error());
  }

  std::string data, filePath;
  bool isAbsolutePath = false;
};

class FileSaver : public SingletonQcm<FileSaver> {
 public:
  void Save(const SafeDataSave& save) {
    dicCacheSafeLater[save.filePath] = save;
    WriteWhatIsDue();
  }
  void OnFrame() override { WriteWhatIsDue(); }
  void OnQuit() override {
    for (const auto& [path, save] : dicCacheSafeLater) save.Write();
    SingletonQcm::OnQuit();
  }

  std::map<std::string, double> dicSaveTime;
  std::map<std::string, SafeDataSave> dicCacheSafeLater;

 private:
  void WriteWhatIsDue() {
    std::erase_if(dicCacheSafeLater, [this](const auto& waiting) {
      const auto [last, isFirst] = dicSaveTime.try_emplace(waiting.first);
      if (!isFirst && Time::RealNow() - last->second <= kSecondsBetweenWrites) return false;
      last->second = Time::RealNow();
      waiting.second.Write();
      return true;
    });
  }
};

}  // namespace

void OnTrace(std::string_view method) { Log::Info("QCM v{} | {}", EventData::VERSION_SDK, method); }

int MillisecondsSince(double start) { return int((Time::RealNow() - start) * 1000); }

bool IsAndroid() { return Device::Current().platform == Platform::Android; }
bool IsIOS() { return Device::Current().platform == Platform::IOS; }
bool IsIOSorAndroid() { return IsIOS() || IsAndroid(); }
bool acceptMp3(std::string_view name) { return Strings::Contains(name, ".mp3"); }
bool acceptBlueprint(std::string_view name) { return Strings::Contains(name, ".blueprint"); }
bool acceptBin(std::string_view name) { return Strings::Contains(name, ".bin"); }

bool IsServerAddress(std::string_view url) {
  const std::string lower = Strings::ToLower(url);
  if (lower.starts_with("local://")) return ContentServiceSettings::Current().HOST.starts_with("local://");
  return lower.starts_with("http://") || lower.starts_with("https://");
}

std::string GetWritablePath(std::string_view relativeFilePath) {
  return Utils::FileUtilities::GetWritablePath(relativeFilePath);
}

std::string GetApplicationStreamingPath(std::string_view name) {
  if (const auto found = Resources::Find(name)) return *found;
  return PathInside(Resources::ShippedFolder(), name).value_or("");
}

std::string GetLocalFileName(std::string_view urlSongData) {
  return std::string(urlSongData.substr(urlSongData.find_last_of("/\\") + 1));
}

std::string GetLocalSongFilePath(std::string_view urlSongData, bool isLocal) {
  return isLocal ? GetApplicationStreamingPath(urlSongData) : GetWritablePath(GetLocalFileName(urlSongData));
}

bool IsFileExist(const std::string& filePath, bool isAbsolutePath) {
  std::error_code unreachable;
  return std::filesystem::is_regular_file(FullPath(filePath, isAbsolutePath), unreachable);
}

std::optional<std::string> LoadFile(const std::string& filePath, bool isAbsolutePath) {
  if (const auto* saver = FileSaver::Instance(); saver && saver->dicCacheSafeLater.contains(filePath)) {
    return saver->dicCacheSafeLater.at(filePath).data;
  }
  if (!IsFileExist(filePath, isAbsolutePath)) return std::nullopt;
  auto bytes = ReadFile(FullPath(filePath, isAbsolutePath));
  return bytes ? std::optional(std::move(*bytes)) : std::nullopt;
}

void SaveFile(std::string_view bytes, const std::string& filePath, bool isAbsolutePath) {
  if (FullPath(filePath, isAbsolutePath).empty()) return;
  const SafeDataSave save{std::string(bytes), filePath, isAbsolutePath};
  if (auto* saver = FileSaver::Instance()) {
    saver->Save(save);
  } else {
    save.Write();
  }
}

std::string GetAndCheckLocalFileWithStreamingAsset(std::string_view path) {
  const std::string name = GetLocalFileName(path);
  if (auto stored = LoadFile(name)) return *stored;
  const std::string shipped = GetApplicationStreamingPath(name);
  if (!IsFileExist(shipped, true)) return "";
  Log::Info("Streamming Asset {}", shipped);
  return LoadFile(shipped, true).value_or("");
}

std::string IPManager::GetLocalIPAddress() {
  if (!IsIOSorAndroid()) return "";
  try {
    const auto addresses = Host::Addresses();
    return addresses.empty() ? "" : addresses.front();
  } catch (const std::exception& failure) {
    Log::Warning("Can't get local IP. {}", failure.what());
    return "";
  }
}

}  // namespace Quendral::QCM::Utilities

REGISTER_COMPONENT(Quendral::QCM::Utilities::FileSaver);
