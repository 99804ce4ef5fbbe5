/*
 * Answers questions about the machine and hands links to it. The two identifiers are random guids
 * that StoredGuid takes from memory, then from disk, and makes anew only when both have none. That
 * memory and the list of opened links belong to the current run. The identifiers and the shared
 * storage need a current Device, whose data folder holds them.
 */
#include "engine/device/Host.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <unicode/locid.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <random>

#include "engine/Engine.h"
#include "engine/core/Encoding.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/device/Files.h"

namespace Host {
namespace {

constexpr std::size_t kGuidLength = 36;
constexpr std::array kLinkSchemes{"http", "https", "mailto", "market", "itms-apps"};

// An empty identifier means that this run has not asked for it yet.
struct Memory {
  std::string uniqueId, advertisingId;
  std::vector<std::string> openedLinks;
};

// Kept apart from the preferences, which the player can wipe.
const std::string& StoredGuid(std::string& guid, std::string_view fileName) {
  if (!guid.empty()) return guid;
  const auto file = Device::Current().DataFolder() / fileName;
  // Only the length is checked. A file of 37 bytes, such as a guid with a line break after it, is
  // replaced by a new guid. The assignment fills the run's memory, which spares later calls the
  // disk.
  if (const auto stored = ReadFile(file); stored && stored->size() == kGuidLength) return guid = *stored;
  guid = NewGuid();
  // After a failed write the guid still holds for this run, but the next run may make another.
  if (const auto written = WriteFile(file, guid); !written) Log::Error(written.Error());
  return guid;
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
  // Drops the encoding and the modifier, so "ja_JP.UTF-8" is parsed as "ja_JP".
  icu::Locale parsed(std::string(locale.substr(0, locale.find_first_of(".@"))).c_str());
  const std::string_view code = parsed.getLanguage();
  if (code.size() < 2 || code.size() > 3) return "English";  // "C", "POSIX" or nothing
  // Chinese needs its script as well as its language. A locale often leaves the script out, so ICU
  // fills in the likely one: "zh_TW" gains Hant and "zh_CN" gains Hans.
  if (code == "zh") {
    UErrorCode status = U_ZERO_ERROR;
    parsed.addLikelySubtags(status);
    return std::string_view(parsed.getScript()) == "Hant" ? "ChineseTraditional" : "ChineseSimplified";
  }
  icu::UnicodeString name;
  std::string text;
  return parsed.getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text);
}

std::string SystemLanguage() {
  // From the strongest variable to the weakest, as POSIX ranks them. One that is set but empty
  // counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return LanguageOfLocale("");
}

std::string UniqueIdentifier() {
  // Without its four hyphens a guid of 36 characters leaves 32 digits.
  return Strings::Replace(StoredGuid(PerRun<Memory>().uniqueId, "device-id"), "-", "");
}

std::string AdvertisingIdentifier() { return StoredGuid(PerRun<Memory>().advertisingId, "advertising-id"); }

// The fixed 4 and the y, which becomes 8, 9, a or b, mark the version and variant of a random
// UUID. The other digits are free.
std::string NewGuid() {
  std::random_device source;
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[source() % 16];
    if (digit == 'y') digit = "89ab"[source() % 4];
  }
  return guid;
}

Result<std::filesystem::path> SharedStorageFolder() {
  const auto folder = std::filesystem::absolute(Device::Current().DataFolder() / "storage");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Failure{error.message()};
  return folder;
}

std::string Name() {
  // gethostname need not end a name that it cuts short. The spare zero byte at the end does so.
  std::array<char, HOST_NAME_MAX + 1> name{};
  gethostname(name.data(), HOST_NAME_MAX);
  return name.data();
}

std::vector<std::string> Addresses() {
  ifaddrs* adapters = nullptr;
  if (getifaddrs(&adapters) != 0) return {};
  std::vector<std::string> addresses;
  for (const ifaddrs* adapter = adapters; adapter; adapter = adapter->ifa_next) {
    // An adapter may have no address at all, so the null check must come before the family is
    // read.
    if (!adapter->ifa_addr || adapter->ifa_addr->sa_family != AF_INET) continue;
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(adapter->ifa_addr)->sin_addr, text.data(),
              text.size());
    addresses.emplace_back(text.data());
  }
  freeifaddrs(adapters);
  std::stable_partition(addresses.begin(), addresses.end(),
                        [](const std::string& address) { return !address.starts_with("127."); });
  return addresses;
}

bool OpenLink(const std::string& url) {
  // The colon belongs to the comparison, so "httpx:" does not pass as "http". Lower case lets
  // "HTTP:" through.
  const auto hasScheme = [&](std::string scheme) { return Strings::ToLower(url).starts_with(scheme + ":"); };
  if (std::none_of(kLinkSchemes.begin(), kLinkSchemes.end(), hasScheme)) {
    Log::Warning("The link \"{}\" is not of a kind that may be opened", url);
    return false;
  }
  // Recorded before the attempt, so the list also holds links that the desktop then fails to open.
  PerRun<Memory>().openedLinks.push_back(url);
  if (Engine::Current().IsVirtual() || SDL_OpenURL(Encoding::EscapeUrl(url).c_str()) == 0) return true;
  Log::Warning("The link \"{}\" cannot be opened: {}", url, SDL_GetError());
  return false;
}

const std::vector<std::string>& OpenedLinks() { return PerRun<Memory>().openedLinks; }

}  // namespace Host
