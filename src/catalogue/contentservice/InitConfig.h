// The content service's configuration for this application: its songs, and where their files are.
#pragma once

#include "engine/core/Json.h"

namespace Quendral::QCM {

struct ContentElement {
  void Fields(JsonFields& f) {
    f("file_type", file_type);
    f("content_link", content_link);
    f("id", id);
  }

  std::string file_type;
  /// Relative to the configuration's link.
  std::string content_link;
  std::string id;
};

struct CrossElement {
  void Fields(JsonFields& f) {
    f("song_id", song_id);
    f("song_name", song_name);
    f("content_link", content_link);
  }

  std::string song_id, song_name;
  std::vector<ContentElement> content_link;
};

struct InitConfig {
  /// Fails for anything but a JSON object that names its application.
  static Result<InitConfig> Parse(std::string_view text) {
    Result<InitConfig> config = FromJson<InitConfig>(text);
    if (config && config->bundle_id.empty()) return Failure{"The configuration has no bundle_id"};
    return config;
  }

  void Fields(JsonFields& f) {
    f("bundle_id", bundle_id);
    f("timestamp", timestamp);
    f("url_api", url_api);
    f("game_name", game_name);
    f("link", link);
    f("data", data);
  }

  /// The configuration counts as ready when this is not empty.
  std::string bundle_id;
  std::int64_t timestamp = 0;
  /// Where reports go; empty for the default.
  std::string url_api;
  std::string game_name;
  /// The base of every file's address.
  std::string link;
  std::vector<CrossElement> data;
};

}  // namespace Quendral::QCM
