// Calls the backend's cloud functions: one POST of a JSON body, answered with one envelope.
#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "profile/social/CloudJson.h"
#include "profile/social/CloudResultCodes.h"

namespace ParseVumo {

class ParseCloudClient : public Component {
 public:
  template <class T>
  struct CloudResultData {
    int result_code = 0;
    std::int64_t server_time = 0;
    bool is_new = false;
    std::optional<T> data;
    std::string extra;

    void Fields(JsonFields& f) {
      f("result_code", result_code);
      f("server_time", server_time);
      f("is_new", is_new);
      f("data", data);
      f("extra", extra);
    }
  };
  template <class T>
  struct CloudResultDataWrapper {
    std::optional<CloudResultData<T>> result;

    void Fields(JsonFields& f) { f("result", result); }
  };
  template <class T>
  using Completion = std::function<void(const CloudResultData<T>&)>;

  std::string applicationID;
  /// Ends with a slash.
  std::string serverURL;

  // Read by nothing.
  bool useLocalServer = false;
  std::string localServerURL = "http://127.0.0.1:5141/KTVX/parse/", clientKey;

  /// Completes once, in a later frame; with FAILED when there is no usable answer. It has no time-out.
  template <class T>
  void CallCloudFunctionAsync(const std::string& name, std::string json, Completion<T> onDone) {
    StartRoutine(Call(name, std::move(json), [onDone](const JsonValue& answer) {
      CloudResultDataWrapper<T> envelope;
      ReadJsonValue(answer, envelope);
      onDone(envelope.result.value_or(CloudResultData<T>{.result_code = CloudResultCodes::FAILED}));
    }));
  }
  template <class T>
  void CallCloudFunctionAsync(const std::string& name, const JsonValue::Object& values,
                              Completion<T> onDone) {
    CallCloudFunctionAsync<T>(name, Json::Encode(values), std::move(onDone));
  }

 private:
  /// `onAnswer` gets null when there is no answer, or none that reads.
  Routine Call(std::string name, std::string json, std::function<void(const JsonValue&)> onAnswer);
};

}  // namespace ParseVumo
