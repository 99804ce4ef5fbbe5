#include "catalogue/contentservice/QCMProvider.h"

#include "catalogue/contentservice/DownloadFileUtil.h"
#include "catalogue/contentservice/EventCallback.h"
#include "catalogue/contentservice/EventData.h"
#include "catalogue/contentservice/Share.h"
#include "engine/core/Time.h"
#include "engine/device/Host.h"
#include "engine/device/Preferences.h"

namespace Quendral::QCM {
namespace {

constexpr int kConfigSeconds = 30, kFurtherAttempts = 3;
constexpr double kSettlingSeconds = 1;

bool IsOfKind(const ContentElement& file, FileKind kind) {
  if (kind == FileKind::Mp3) return Utilities::acceptMp3(file.file_type);
  return Utilities::acceptBlueprint(file.file_type) || Utilities::acceptBin(file.file_type);
}

bool CanBeFetchedAndKept(const std::string& url) {
  const std::string name = Utilities::GetLocalFileName(url);
  return Utilities::IsServerAddress(url) && !name.empty() && !Utilities::GetWritablePath(name).empty();
}

}  // namespace

Routine QCMProvider::Initialize(InitCallback onInitComplete, std::string urlGetConfig) {
  Utilities::OnTrace(std::string("QCM SDK send events: ") + (DISABLE_EVENT ? "NO" : "YES"));
  initialized = true;
  if (Utilities::IsIOSorAndroid()) {
    DeviceAdvertisingId = Preferences::GetString(EventData::DEVICE_ADVERTISING_ID);
    GetFileConfig(onInitComplete, urlGetConfig);
    DeviceAdvertisingId = Host::AdvertisingIdentifier();
    Preferences::SetString(EventData::DEVICE_ADVERTISING_ID, DeviceAdvertisingId);
  }
  co_await Seconds(kSettlingSeconds);
}

void QCMProvider::GetFileConfig(InitCallback onInitComplete, Text urlGetConfig) {
  ConfigFetch fetch{std::move(onInitComplete), Utilities::GetLocalFileName(urlGetConfig), Time::RealNow()};
  SendEventConfigStart(DeviceAdvertisingId);

  if (const auto local = InitConfig::Parse(Utilities::GetAndCheckLocalFileWithStreamingAsset(urlGetConfig))) {
    Share::SetInHouseQcmInitConfig(*local);
    Serve(fetch, *local);
    fetch.isServed = true;
  }
  // "Not modified" helps only while the copy of that date is at hand.
  if (!fetch.isServed || !Utilities::IsFileExist(fetch.localName)) {
    Preferences::Delete(DownloadFileUtil::LAST_MODIFIED);
  }

  auto* downloader = DownloadFileUtil::Instance();
  if (!downloader) return;
  isGettingConfig = true;
  downloader->OnDownloadFile(
      urlGetConfig,
      Bind(*this, [this, fetch](const ExtraInfoDownload* download) { OnConfigDownloaded(fetch, download); }),
      [](Text error, int, Text) { Utilities::OnTrace("[GetFileConfigFail] " + error); }, {}, kConfigSeconds,
      kFurtherAttempts, DownloadFileUtil::TypeCacheHeader::Cache);
}

void QCMProvider::OnConfigDownloaded(const ConfigFetch& fetch, const ExtraInfoDownload* download) {
  isGettingConfig = false;
  if (download && download->bytes().empty()) {
    Log::Info("Config not update due to no changes");
    return;
  }

  const Result<InitConfig> config = download ? InitConfig::Parse(download->text()) : Failure{};
  if (!config) {
    // The parser's words would quote the body, and an error page may repeat the address with its key.
    Log::Info("Downloading Config failed {}", download ? EventCallback::parse_config_failed : "");
    if (fetch.isServed) return;
    if (fetch.onComplete) fetch.onComplete(nullptr, EventCallback::getConfigNull);
    SendEventConfigFail(EventCallback::getConfigNull);
    return;
  }

  Share::SetInHouseQcmInitConfig(*config);
  Utilities::SaveFile(download->bytes(), fetch.localName);
  if (!fetch.isServed) Serve(fetch, *config);
}

void QCMProvider::Serve(const ConfigFetch& fetch, const InitConfig& config) {
  if (fetch.onComplete) fetch.onComplete(&config, "");
  SendEventConfigSuccess(Utilities::MillisecondsSince(fetch.start), 1);
}

Result<std::string> QCMProvider::GetFile(FileKind kind, Text songID) {
  const bool isMusic = kind == FileKind::Mp3;
  const CrossElement* song = Share::GetCrossElementSong(songID);
  if (!song) return Failure{isMusic ? EventCallback::SongDataEmpty : EventCallback::midiSongIdNull};

  for (const ContentElement& file : song->content_link) {
    if (!IsOfKind(file, kind)) continue;
    (isMusic ? contentMp3Id : contentMidiId) = file.id;
    std::string url = Share::GetConfigLink() + file.content_link;
    if (CanBeFetchedAndKept(url)) return url;
    break;
  }
  return Failure{isMusic ? EventCallback::ContentLinkMp3NotFound : EventCallback::ContentLinkMidiNotFound};
}

}  // namespace Quendral::QCM
