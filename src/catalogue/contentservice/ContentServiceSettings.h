// The content service's addresses and this application's key, from settings/content-service.json.
#pragma once

#include "engine/core/Json.h"
#include "engine/core/PerRun.h"

namespace Quendral::QCM {

struct ContentServiceSettings {
  static const ContentServiceSettings& Current() { return PerRun<ContentServiceSettings>(); }

  ContentServiceSettings() { ReadJsonValue(LoadSettings<JsonValue>("settings/content-service.json"), *this); }

  void Fields(JsonFields& f) {
    f("QCM_key", QCM_key);
    f("HOST", HOST);
    f("GOOGLE_FILE", GOOGLE_FILE);
    f("URL_API_REQUEST", URL_API_REQUEST);
  }

  std::string QCM_key;
  /// The base of the configuration's address.
  std::string HOST;
  /// The base of the files on the fallback host.
  std::string GOOGLE_FILE;
  /// Where reports go unless the configuration names a place.
  std::string URL_API_REQUEST;
};

}  // namespace Quendral::QCM
