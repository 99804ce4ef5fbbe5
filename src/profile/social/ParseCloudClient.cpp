/*
 * Sends one cloud function call as a POST and hands the parsed answer on. Call waits for the
 * transfer, and ReadAnswer turns a missing or unreadable reply into null, which the template in
 * the header reports as FAILED.
 */
#include "profile/social/ParseCloudClient.h"

#include "engine/core/Encoding.h"
#include "engine/core/Log.h"
#include "framework/utils/StringExtension.h"
#include "profile/social/WebRequestAwaiter.h"

namespace ParseVumo {
namespace {

using StringExtension::ToColor;

/// The status is not looked at: an error page that holds an envelope is an answer too.
JsonValue ReadAnswer(const WebResponse& response) {
  // With status 0 no HTTP reply arrived, so there is no body to parse.
  if (response.status == 0) {
    Log::Info("Error While Sending: {}", response.error);
    return {};
  }
  Log::Info("{}", ToColor("Received response from server: " + response.body, colors::kYellow));
  const auto answer = JsonValue::Parse(response.body);
  if (!answer) Log::Error("{}", answer.Error());
  return answer ? *answer : JsonValue();
}

}  // namespace

// The arguments are taken by value because the routine outlives the caller's strings while it
// waits.
Routine ParseCloudClient::Call(std::string name, std::string json,
                               std::function<void(const JsonValue&)> onAnswer) {
  WebRequest request =
      WebRequest::Post(serverURL + "functions/" + Encoding::EscapeUrl(name), std::move(json));
  request.headers["X-Parse-Application-Id"] = applicationID;
  Log::Info("{}", ToColor(request.url, colors::kRed));

  const auto transfer = Web::Send(std::move(request));
  co_await ExtensionMethods::GetAwaiter(transfer);
  onAnswer(ReadAnswer(transfer->Response()));
}

}  // namespace ParseVumo

REGISTER_COMPONENT(ParseVumo::ParseCloudClient);
