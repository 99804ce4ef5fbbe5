/*
 * Decides whether a download can be answered from a stored file, and stores what was fetched. The
 * source string links the steps: ChooseSource returns either the URL or the stored file's address,
 * and Store and Discard later compare that string with the address to tell a cached read from a
 * fresh download.
 */
#include "catalogue/download/DownloadCache.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"

namespace fs = std::filesystem;

namespace {
constexpr int kVersionBytes = 4;  // least significant first
}

std::optional<DownloadCache> DownloadCache::For(const std::string& name, int wantedVersion) {
  if (wantedVersion < 0 || name.empty()) return std::nullopt;
  const auto file = PathInside(Device::Current().PersistentFolder(), name);
  if (!file) {
    Log::Error("The cache name \"{}\" leads out of the persistent folder", name);
    return std::nullopt;
  }
  DownloadCache cache;
  cache.name_ = name;
  cache.file_ = *file;
  cache.companion_ = file->string() + "ver";
  cache.wantedVersion_ = wantedVersion;
  return cache;
}

std::string DownloadCache::ChooseSource(const std::string& url) const {
  Log::Info("OnDownloadFileCheckCacheVersion check cached file");
  std::error_code error;
  if (!fs::is_regular_file(file_, error) || !fs::exists(companion_, error)) return url;

  Log::Info("OnDownloadFileCheckCacheVersion cached file exist");
  const int storedVersion = StoredVersion();
  Log::Info("OnDownloadFileCheckCacheVersion cacheVerNum: {0} vs curVerNum: {1}", storedVersion,
            wantedVersion_);
  // A missing or short version counts as 0, so such a file is still accepted when the wanted
  // version is 0.
  if (storedVersion < wantedVersion_) return url;
  if (fs::file_size(file_, error) > 0 && !error) return Address();

  Log::Error("cached is not valid: {} and url is: {}", name_, url);
  // The companion may stay behind, because ChooseSource also requires the file itself.
  fs::remove(file_, error);
  return url;
}

int DownloadCache::StoredVersion() const {
  const auto bytes = ReadFile(companion_);
  if (!bytes || bytes->size() < kVersionBytes) {
    Log::Info("OnDownloadFileCheckCacheVersion :{}", bytes ? "The version file is too short" : bytes.Error());
    return 0;
  }
  std::uint32_t version = 0;
  // Bytes 2, 1, 0, 0 give 2 + 256 = 258. The cast to uint8 keeps a byte above 127 from being
  // sign-extended into the higher bits.
  for (int i = 0; i < kVersionBytes; ++i) version |= std::uint32_t(std::uint8_t((*bytes)[i])) << 8 * i;
  return int(version);
}

void DownloadCache::Store(const std::string& source, std::string_view bytes) const {
  std::string version;
  for (int i = 0; i < kVersionBytes; ++i) version += char(wantedVersion_ >> 8 * i);

  // Each file is replaced whole, and the version only after the content that it vouches for.
  Result<> written = source == Address() ? Result<>() : WriteFile(file_, bytes);
  if (written) written = WriteFile(companion_, version);
  if (!written) Log::Error(written.Error());
}

void DownloadCache::Discard(const std::string& source) const {
  std::error_code ignored;
  // A rejected fresh download was not stored, so there is nothing to remove for a URL.
  if (source == Address()) fs::remove(file_, ignored);
}
