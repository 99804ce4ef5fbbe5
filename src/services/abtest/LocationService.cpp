/*
 * Asks a web service for the player's country and hands the parsed answer on from a worker.
 * OnStart fills the service's own fields, while each GetLocation makes a request of its own and
 * leaves those fields alone. All three go through LookUp and differ in what they do with the
 * answer.
 */
#include "services/abtest/LocationService.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/net/Web.h"
#include "framework/utils/DoOnMainThread.h"
#include "services/abtest/SystemLanguageExtensions.h"

namespace {

using Answer = std::optional<LocationService::Location>;
using Quendral::Utils::DoOnMainThread;

constexpr double kTimeoutSeconds = 2;
// This is 65536 bytes.
constexpr std::size_t kAnswerBytes = 64 << 10;

Answer ReadAnswer(const WebResponse& response) {
  if (!response.Ok()) {
    Log::Info("Error While Sending: {}", response.error);
    return std::nullopt;
  }
  Log::Info("<color=yellow>Received response from server: {}</color>", response.body);
  const auto answer = FromJson<LocationService::Location>(response.body);
  if (answer) return *answer;
  Log::Error(answer.Error());
  return std::nullopt;
}

std::string CountryOr(const Answer& answer, const std::string& fallback) {
  // The fallback covers both a failed lookup and an answer that names no country.
  return answer ? answer->location.country.value_or(fallback) : fallback;
}

}  // namespace

void LocationService::Location::Data::Fields(JsonFields& f) { f("country", country); }

void LocationService::Location::Fields(JsonFields& f) { f("location", location); }

void LocationService::OnStart() {
  // This must be set before the lookup starts, because the worker reads it as the fallback.
  languageCountryCode = ISystemLanguageExtensions::ToCountryCode(Device::Current().language);
  LookUp([this](const Answer& answer) {
    countryCode = CountryOr(answer, languageCountryCode);
    Log::Info("location {}", countryCode);
    // The release store comes after the write to `countryCode`, so a thread that sees the flag set
    // also sees the finished text.
    isInit.store(true, std::memory_order_release);
  });
}

std::future<Answer> LocationService::GetLocation() {
  // std::function needs a callable that can be copied and a promise can only be moved, hence the
  // shared pointer.
  const auto promise = std::make_shared<std::promise<Answer>>();
  auto future = promise->get_future();
  LookUp([promise](const Answer& answer) { promise->set_value(answer); });
  return future;
}

void LocationService::GetLocation(std::function<void(const std::string&)> callback) {
  DoOnMainThread::Instance()->Initial();
  LookUp([callback](const Answer& answer) {
    // The country is bound by value, since `answer` is a reference that need not outlive this
    // call.
    DoOnMainThread::QueueOnMainThread(std::bind_front(callback, CountryOr(answer, COUNTRY_CODE_ERROR)));
  });
}

void LocationService::LookUp(std::function<void(const Answer&)> onWorker) {
  WebRequest request{
      .url = serverURL + functionName, .timeoutSeconds = kTimeoutSeconds, .sizeLimit = kAnswerBytes};
  Web::Send(std::move(request), *this,
            [finish = gate_.Guard(std::move(onWorker))](const WebResponse& response) {
              Worker::Run([finish, response] { finish(ReadAnswer(response)); });
            });
}

REGISTER_COMPONENT(LocationService);
