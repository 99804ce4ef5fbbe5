// What the parts of the content service client share: the configuration and the songs known so far.
#pragma once

#include <map>

#include "catalogue/contentservice/InitConfig.h"
#include "engine/core/TimeSource.h"

namespace Quendral::QCM::Share {

using SongMap = std::map<std::string, CrossElement>;

void SetInHouseQcmInitConfig(const InitConfig& config);
/// An empty one until one is installed.
const InitConfig& GetInHouseQcmInitConfig();
/// The songs of earlier configurations stay.
void SetCrossElementSong(const std::vector<CrossElement>& crossElements);
const CrossElement* GetCrossElementSong(const std::string& songID);

std::string GetConfigLink();
std::string GetUrlApi();
bool IsNetworkCondition();
std::string DictionaryToString(const SongMap& dictionary);

void SetPlayTypeGetFile(std::string playType);
std::string GetPlayTypeGetFile();
/// When the queue of reports began; kept across runs.
void SetTimeBeginCacheEvent(UtcTime dateTime);
UtcTime GetTimeBeginCacheEvent();

}  // namespace Quendral::QCM::Share
