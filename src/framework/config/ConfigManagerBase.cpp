/*
 * Refreshes the registered tables one by one. For each entry the version file is fetched first,
 * past the cache, and the table itself only if that version is higher than the entry's own. The
 * downloader answers through callbacks, while the routines poll a shared flag to learn that the
 * answer has come. A new table replaces the old one only after its text has been parsed
 * successfully.
 */
#include "framework/config/ConfigManagerBase.h"

#include "catalogue/download/DownloadFileUtil.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

using Quendral::Utils::DownloadFileUtil;

namespace RUverevave::Config {
namespace {

constexpr float kTimeout = 5;
constexpr int kExtraAttempts = 3;
constexpr double kPollSeconds = 0.2;
constexpr int kNoVersion = -1;

// "table.csv" has its version in "table.ver.csv".
std::string VersionUrl(std::string url) { return url.insert(std::min(url.rfind('.'), url.size()), ".ver"); }

int VersionIn(const DownloadResult& file) {
  // A failed download gives -1 and an unreadable number 0. Neither exceeds the version of an entry
  // that gets this far, so both leave its table alone. Zero-width spaces are removed before
  // parsing.
  return file ? ParseInt(Strings::Replace(file->Text(), "\u200B", "")).value_or(0) : kNoVersion;
}

// Downloads a text, through the cache unless the version is kNoVersion, and waits for the outcome.
Routine Fetch(std::string url, int version, std::string cacheName, DownloadCallback onDone) {
  // Shared with the callback, which may outlive this routine.
  const auto answered = std::make_shared<bool>(false);
  const DownloadCallback answer = [answered, onDone](const DownloadResult& file) {
    *answered = true;
    // Runs before the waiting routine can resume, so the caller finds the result already stored.
    onDone(file);
  };
  DownloadFileUtil& downloader = *DownloadFileUtil::Instance();
  if (version == kNoVersion) {
    downloader.OnDownloadFile(DownloadFileType::DownloadText, url, answer, {}, kTimeout, true,
                              kExtraAttempts);
  } else {
    downloader.OnDownloadFileCheckCacheVersion(DownloadFileType::DownloadText, url, version, cacheName,
                                               answer, {}, true, kTimeout, 0, kExtraAttempts);
  }
  while (!*answered) co_await Seconds(kPollSeconds);
}

// A copy that did not arrive, or is rejected, leaves the entry its table.
void Install(ConfigData& entry, const DownloadResult& file) {
  if (!file) return;
  // Filled apart from the entry, so a rejected text leaves the current records untouched.
  auto table = entry.newTable();
  if (!table->SetDataFromText(file->Text())) return file->Reject();
  entry.config = std::move(table);
}

Routine RefreshEntry(Ref<ConfigManagerBase> registry, std::size_t id) {
  // A copy, because the list may change while the downloads are awaited.
  const ConfigData entry = registry->listCofData[id];
  if (entry.cloudUrl().empty() || entry.versionNum < 0) co_return;

  const auto remoteVersion = std::make_shared<int>(kNoVersion);
  const DownloadCallback noteVersion = [remoteVersion](const DownloadResult& file) {
    *remoteVersion = VersionIn(file);
  };
  co_await Fetch(VersionUrl(entry.cloudUrl()), kNoVersion, "", noteVersion);
  // With version 3 here, a remote 3 stops and a remote 4 goes on to the download.
  if (entry.versionNum >= *remoteVersion) co_return;

  const DownloadCallback install = [registry, id](const DownloadResult& file) {
    if (registry) Install(registry->listCofData.at(id), file);
  };
  co_await Fetch(entry.cloudUrl(), registry->isForceDownload ? kNoVersion : *remoteVersion, entry.textAsset,
                 install);
}

}  // namespace

Routine ConfigManagerBase::InitConfig() {
  const Ref<ConfigManagerBase> self = this;  // the routine runs on another component, which may outlive this
  co_await EndOfFrame();
  for (std::size_t id = 0; self->isUsingCloud && id < self->listCofData.size(); ++id)
    co_await RefreshEntry(self, id);
  self->isInitial = true;
}

}  // namespace RUverevave::Config

REGISTER_COMPONENT(RUverevave::Config::ConfigManagerBase);
