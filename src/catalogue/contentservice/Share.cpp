#include "catalogue/contentservice/Share.h"

#include "catalogue/contentservice/ContentServiceSettings.h"
#include "catalogue/contentservice/EventData.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/device/Preferences.h"

namespace Quendral::QCM::Share {
namespace {

struct State {
  std::string PlayType = "not_replay";
  InitConfig config;
  SongMap crossElementCache;
};

}  // namespace

void SetInHouseQcmInitConfig(const InitConfig& config) {
  PerRun<State>().config = config;
  SetCrossElementSong(config.data);
}

const InitConfig& GetInHouseQcmInitConfig() { return PerRun<State>().config; }

void SetCrossElementSong(const std::vector<CrossElement>& crossElements) {
  for (const CrossElement& song : crossElements) PerRun<State>().crossElementCache[song.song_id] = song;
}

const CrossElement* GetCrossElementSong(const std::string& songID) {
  const SongMap& songs = PerRun<State>().crossElementCache;
  const auto found = songs.find(songID);
  return found == songs.end() ? nullptr : &found->second;
}

std::string GetConfigLink() { return GetInHouseQcmInitConfig().link; }

std::string GetUrlApi() {
  const std::string& given = GetInHouseQcmInitConfig().url_api;
  return Utilities::IsServerAddress(given) ? given : ContentServiceSettings::Current().URL_API_REQUEST;
}

bool IsNetworkCondition() { return Device::Current().reachability != Reachability::None; }

std::string DictionaryToString(const SongMap& dictionary) {
  std::vector<std::string> entries;
  for (const auto& [key, song] : dictionary) entries.push_back(key + " : " + ToJson(song));
  return "{" + Strings::Join(entries, ", ") + "}";
}

void SetPlayTypeGetFile(std::string playType) { PerRun<State>().PlayType = std::move(playType); }
std::string GetPlayTypeGetFile() { return PerRun<State>().PlayType; }

void SetTimeBeginCacheEvent(UtcTime dateTime) {
  Preferences::SetString(EventData::TIME_BEGIN_CACHE_EVENT, ToText(dateTime.time_since_epoch().count()));
}

UtcTime GetTimeBeginCacheEvent() {
  const auto ticks = ParseInt64(Preferences::GetString(EventData::TIME_BEGIN_CACHE_EVENT));
  return UtcTime(UtcTime::duration(ticks.value_or(0)));
}

}  // namespace Quendral::QCM::Share
