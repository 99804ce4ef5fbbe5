// What the machine itself can tell and do: its language, its names, its browser.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace Host {

/// The language of a locale such as "ja_JP.UTF-8", as DeviceDescription names it.
std::string LanguageOfLocale(std::string_view locale);
/// From the user's locale.
std::string SystemLanguage();

/// 32 hexadecimal digits, made at random once for each data folder.
std::string UniqueIdentifier();
/// Likewise, in the form of NewGuid.
std::string AdvertisingIdentifier();
/// "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx". It leaves the game's random source alone.
std::string NewGuid();

/// Stands in for the storage that a phone shares between its applications; made when first asked for.
Result<std::filesystem::path> SharedStorageFolder();

std::string Name();
/// The dotted IPv4 addresses of the machine's adapters, loopback last.
std::vector<std::string> Addresses();

/// Hands a web, mail or store link to the desktop, and refuses any other. On the virtual clock the link is
/// only recorded.
bool OpenLink(const std::string& url);
/// The links accepted in this run.
const std::vector<std::string>& OpenedLinks();

}  // namespace Host
