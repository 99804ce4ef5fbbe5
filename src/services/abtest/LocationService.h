// Finds the player's country once a run: from a web service or, failing that, from the device's language.
#pragma once

#include <atomic>
#include <future>

#include "engine/core/Worker.h"
#include "framework/Singletons.h"

class JsonFields;

class LocationService : public Quendral::Utils::SingletonMono<LocationService> {
 public:
  struct Location {
    struct Data {
      std::optional<std::string> country;
      void Fields(JsonFields& f);
    } location;
    void Fields(JsonFields& f);
  };

  static constexpr const char* COUNTRY_CODE_ERROR = "error";

  /// The two halves of the service's address.
  std::string serverURL, functionName;
  /// Written by the worker thread: read it only once `isInit` is set.
  std::string countryCode;
  std::string languageCountryCode;
  std::atomic<bool> isInit = false;

  void OnStart() override;

  /// Empty until the lookup has ended.
  std::string GetCountryCode() const { return isInit ? countryCode : ""; }
  /// Poll the result: the lookup needs frames to go on.
  std::future<std::optional<Location>> GetLocation();
  /// Gives the country, or COUNTRY_CODE_ERROR, on the main thread.
  void GetLocation(std::function<void(const std::string&)> callback);

 private:
  void LookUp(std::function<void(const std::optional<Location>&)> onWorker);

  WorkerGate gate_;
};
