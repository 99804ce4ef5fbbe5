// The provider's reports. The order of their members is what the service expects.
#include "catalogue/contentservice/EventCallback.h"
#include "catalogue/contentservice/EventData.h"
#include "catalogue/contentservice/QCMSDK.h"
#include "catalogue/contentservice/Share.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"

namespace Quendral::QCM {

void QCMProvider::SendEventConfigStart(Text advertisingId) {
  if (DISABLE_EVENT) return;
  Send(__func__, EventCallback::get_config_start, {}, advertisingId);
  if (Preferences::GetInt(EventData::FIRST_OPEN) != 0) return;
  SendEventFirstOpen(advertisingId);
  Preferences::SetInt(EventData::FIRST_OPEN, 1);
}

void QCMProvider::SendEventFirstOpen(Text advertisingId) {
  Send(__func__, EventCallback::first_open, {}, advertisingId);
}

void QCMProvider::SendEventConfigFail(Text reason) {
  Send(__func__, EventCallback::get_config_fail, {{"reason", reason}}, DeviceAdvertisingId);
}

void QCMProvider::SendEventConfigSuccess(int response, int retryTime) {
  Send(__func__, EventCallback::get_config_success, {{"response_time", response}, {"retry_time", retryTime}},
       DeviceAdvertisingId);
}

void QCMProvider::SendEventSongRequest(Text songID) {
  Send(__func__, EventCallback::song_request, {{"song_name", ""}, {"song_id", songID}}, DeviceAdvertisingId);
}

void QCMProvider::SendEventSongStart(Text songID, int level, Text unlock) {
  Send(__func__, EventCallback::song_start, PlayMembers(songID, level, unlock), DeviceAdvertisingId);
}

void QCMProvider::SendEventSongEnd(Text songID, int level, Text unlock) {
  Send(__func__, EventCallback::song_end, PlayMembers(songID, level, unlock), DeviceAdvertisingId);
}

void QCMProvider::SendEventSongResult(Text songID, int level, Text unlock, int playtime) {
  const JsonValue::Object members{{"song_name", ""},           {"level", level},
                                  {"song_id", songID},         {"unlock", unlock},
                                  {"playtime", playtime},      {"play_type", Share::GetPlayTypeGetFile()},
                                  {"content_id", ContentIds()}};
  Send(__func__, EventCallback::song_result, members, DeviceAdvertisingId);
}

void QCMProvider::SendEventSongFail(Text songID, int level, Text unlock) {
  const JsonValue::Object members{{"song_id", songID},
                                  {"song_name", ""},
                                  {"level", level},
                                  {"unlock", unlock},
                                  {"play_type", Share::GetPlayTypeGetFile()},
                                  {"dataRequest", nullptr},
                                  {"content_id", ContentIds()}};
  Send(__func__, EventCallback::song_fail, members, DeviceAdvertisingId);
}

void QCMProvider::SendFileEvent(FileEvent event) {
  Send(event.OperationName(), event.EventName(), event.Members(), DeviceAdvertisingId);
}

void QCMProvider::Send(Text operation, Text eventName, const JsonValue::Object& members,
                       Text advertisingId) const {
  if (DISABLE_EVENT) return;
  Utilities::OnTrace(operation);
  JsonValue report;
  report.Set("event_name", eventName);
  for (const auto& [key, value] : members) report.Set(key, value);
  report.Set("dataRequest", SetDataRequest(advertisingId));
  RequestEventApi(report.Text());
}

void QCMProvider::RequestEventApi(Text textJson) {
  if (textJson.empty()) return;
  const auto queueIfFailed = [textJson](const WebResponse* answer) {
    if (answer) return;
    if (auto* client = QCMSDK::Instance()) client->addRetryRequestEvent(textJson);
  };
  if (auto* downloader = Share::IsNetworkCondition() ? DownloadFileUtil::Instance() : nullptr) {
    downloader->OnReportToServer(Share::GetUrlApi(), textJson, queueIfFailed);
  } else {
    queueIfFailed(nullptr);
  }
}

JsonValue QCMProvider::SetDataRequest(Text advertisingId) {
  using namespace EventData;
  const auto now = std::chrono::floor<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch());
  return JsonValue::Object{
      {"version_apk", GetVersionApk()},
      {"version_sdk", GetVersionSdk()},
      {"product_id", GetBundleId()},
      {"product_name", GetProductName()},
      {"platform", GetPlatform()},
      {"device_language", GetDeviceLanguage()},
      {"device_ip", GetDeviceIp()},
      {"device_info", GetDeviceInfo()},
      {"device_advertising_id", advertisingId},
      {"device_ts", now.count()},
  };
}

JsonValue QCMProvider::ContentIds() const {
  JsonValue::Array ids;
  if (!contentMp3Id.empty()) ids.emplace_back(contentMp3Id);
  if (!contentMidiId.empty()) ids.emplace_back(contentMidiId);
  return ids;
}

JsonValue::Object QCMProvider::PlayMembers(Text songID, int level, Text unlock) const {
  return {{"song_name", ""},
          {"song_id", songID},
          {"level", level},
          {"unlock", unlock},
          {"play_type", Share::GetPlayTypeGetFile()},
          {"content_id", ContentIds()}};
}

}  // namespace Quendral::QCM
