// The client's reports, and the queue of those that could not be sent.
#include "catalogue/contentservice/BuildDatabase.h"
#include "catalogue/contentservice/EventData.h"
#include "catalogue/contentservice/QCMSDK.h"
#include "catalogue/contentservice/Share.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"

namespace Quendral::QCM {
namespace {

constexpr int kDatabaseNumber = 3;

bool IsQueueTooOld() {
  return Preferences::GetInt(EventData::STATUS_CACHE_EVENT) == 1 &&
         Share::GetTimeBeginCacheEvent() < Time::UtcNow() - std::chrono::hours(EventData::HOURSCACHEEVENT);
}

}  // namespace

bool QCMSDK::Trigger(Text operation) const {
  Utilities::OnTrace("Trigger " + operation);
  return isValidSDK();
}

void QCMSDK::SendEventConfigFail(Text reason) {
  if (isValidSDK()) interstitialProviders.SendEventConfigFail(reason);
}

void QCMSDK::SendEventSongRequest(Text songID) {
  if (Trigger(__func__)) interstitialProviders.SendEventSongRequest(songID);
}

void QCMSDK::SendEventSongStart(Text songID, int level, Text unlock) {
  if (Trigger(__func__)) interstitialProviders.SendEventSongStart(songID, level, unlock);
}

void QCMSDK::SendEventSongEnd(Text songID, int level, Text unlock) {
  if (Trigger(__func__)) interstitialProviders.SendEventSongEnd(songID, level, unlock);
}

void QCMSDK::SendEventSongResult(Text songID, int level, Text unlock, int playtime) {
  Share::SetPlayTypeGetFile("replay");
  if (Trigger(__func__)) interstitialProviders.SendEventSongResult(songID, level, unlock, playtime);
}

void QCMSDK::SendEventSongFail(Text songID, int level, Text unlock) {
  if (Trigger(__func__)) interstitialProviders.SendEventSongFail(songID, level, unlock);
}

void QCMSDK::SendFileEvent(FileEvent event) {
  if (Trigger(event.OperationName())) interstitialProviders.SendFileEvent(std::move(event));
}

::QCM::Persistance::Repositories::RequestRepository& QCMSDK::requestRepo() {
  if (requestRepo_) return *requestRepo_;
  if (!_db) _db = ::QCM::Persistance::Helpers::BuildDatabase(kDatabaseNumber);
  requestRepo_.emplace(*_db);
  requestRepo_->Initialize();
  if (IsQueueTooOld()) {
    requestRepo_->Clear();
    Preferences::SetInt(EventData::STATUS_CACHE_EVENT, 0);
  }
  return *requestRepo_;
}

void QCMSDK::addRetryRequestEvent(Text json) {
  auto& queue = requestRepo();
  if (queue.Count() == 0 || Preferences::GetInt(EventData::STATUS_CACHE_EVENT) == 0) {
    Share::SetTimeBeginCacheEvent(Time::UtcNow());
    Preferences::SetInt(EventData::STATUS_CACHE_EVENT, 1);
  }
  if (queue.Count() >= queueLimit) queue.Dequeue();
  queue.Enqueue({.Json = json});
}

Routine QCMSDK::checkRequestEvents() {
  auto& queue = requestRepo();
  while (true) {
    if (IsAvailableForSendRequest()) {
      const std::string url = Share::GetUrlApi();
      const auto waiting = queue.TEntities();
      for (const auto& report : waiting) {
        co_await DownloadFileUtil::OnReportToServerRoutine(url, report.Json, [&](const WebResponse* answer) {
          if (answer) queue.Remove(report);
        });
      }
    }
    co_await Seconds(double(routineCheck));
  }
}

}  // namespace Quendral::QCM
