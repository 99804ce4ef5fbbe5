// What the game may know about the device that it runs on. By default that is an Android phone.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

enum class Platform { Android, IOS, Desktop };
enum class Reachability { None, Carrier, LocalNetwork };

struct DeviceDescription {
  Platform platform = Platform::Android;
  std::string model = "Pulse Phone";
  std::string systemVersion = "Android 13";
  /// The language's name in English: "English", "Japanese", "ChineseSimplified".
  std::string language = "English";
  Reachability reachability = Reachability::LocalNetwork;
  int processorCount = 8;
  int processorMegahertz = 2400;
  int memoryMegabytes = 6144;
  int maxTextureSize = 4096;
  /// In pixels.
  glm::ivec2 screenSize{720, 1280};
  /// The bands that a notch and a home bar take from the screen, in pixels.
  int topInset = 0, bottomInset = 0;

  std::string appIdentifier = "com.quendral.pulsecutter";
  std::string appName = "Pulse Cutter 3D";
  std::string appVersion = "1.0.0";
};

class Device : public Service<Device>, public DeviceDescription {
 public:
  Device(DeviceDescription description, std::filesystem::path dataFolder);

  Vec2 ScreenSize() const { return screenSize; }
  Rect SafeArea() const;

  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  /// For the game's own files and downloads; apart, so that none can overwrite the rest.
  std::filesystem::path PersistentFolder() const { return dataFolder_ / "files"; }
  std::filesystem::path ServicesFolder() const { return dataFolder_ / "services"; }

  static constexpr std::array kQualityNames{"Low", "Medium", "High"};
  int QualityLevel() const { return qualityLevel_; }
  /// Kept within the levels that exist.
  void SetQualityLevel(int level);

 private:
  std::filesystem::path dataFolder_;
  int qualityLevel_ = kQualityNames.size() - 1;
};
