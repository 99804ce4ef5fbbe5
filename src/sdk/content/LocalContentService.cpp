/*
 * Answers the content service's requests from the shipped resources. The handler goes by the path:
 * the configuration, a media file, or a report that is appended to the journal; other paths get a
 * 404. Its origin is written into the configuration as the address for media and reports, so a
 * client that follows it comes back to this handler.
 */
#include "sdk/content/LocalContentService.h"

#include <fmt/chrono.h>

#include "engine/core/Encoding.h"
#include "engine/device/Resources.h"
#include "engine/net/Web.h"
#include "sdk/analytics/EventJournal.h"

namespace LocalContentService {
namespace {

constexpr const char* kConfigFile = "services/content/QCM_Config.json";
constexpr std::string_view kMediaPath = "/QCS/media/", kReportPath = "/initEvent", kReportField = "data=";
constexpr int kNotModified = 304, kBadRequest = 400, kNotFound = 404, kServerError = 500;

std::string LastModified(const std::filesystem::path& file) {
  using namespace std::chrono;
  std::error_code unknown;
  // Cut to whole seconds, as the HTTP date has nothing finer.
  const auto written = floor<seconds>(file_clock::to_sys(std::filesystem::last_write_time(file, unknown)));
  return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(system_clock::to_time_t(written)));
}

WebResponse Configuration(const ServedRequest& request, const std::string& origin) {
  const auto text = Resources::Read(kConfigFile);
  auto config = JsonValue::Parse(text ? *text : "");
  if (!config) return {.status = kServerError};
  const std::string date = LastModified(Resources::Find(kConfigFile).value_or(""));
  // Compared as text, not as a time: only a client that repeats the exact date it was given is
  // spared the body.
  if (request.Header("If-Modified-Since") == date) return {.status = kNotModified};
  config->Set("link", origin + std::string(kMediaPath)).Set("url_api", origin + std::string(kReportPath));
  return {.body = config->Text(), .headers = {{"Last-Modified", date}}};
}

WebResponse Media(const std::string& name) {
  // A request stands for a file directly in one of the two folders, so a name with a slash is not
  // found.
  if (name.find('/') != name.npos) return {.status = kNotFound};
  // The folders are tried in order, so the first one wins if both hold the name.
  for (const char* folder : {"services/content/media/", "LevelAssets/Musics/"}) {
    if (auto bytes = Resources::Read(folder + name)) return {.body = std::move(*bytes)};
  }
  return {.status = kNotFound};
}

WebResponse Report(const ServedRequest& request, EventJournal& journal) {
  if (request.method != "POST" || !request.body.starts_with(kReportField)) return {.status = kBadRequest};
  // The body is one form field: "data=%7B%7D" is cut and unescaped to "{}".
  const auto report = JsonValue::Parse(Encoding::UnescapeUrl(request.body.substr(kReportField.size())));
  if (!report) return {.status = kBadRequest};
  return journal.Write({{"report", *report}}) ? WebResponse() : WebResponse{.status = kServerError};
}

}  // namespace

WebHandler Handler(std::string origin) {
  // The journal is shared, so copies of the handler write to the same one.
  return [origin = std::move(origin),
          journal = std::make_shared<EventJournal>("content")](const ServedRequest& request) {
    const std::string& path = request.path;
    // The slash before the file name may serve both tests, so a path without any key matches too.
    if (path.starts_with("/QCS/Config/") && path.ends_with("/QCM_Config.json"))
      return Configuration(request, origin);
    if (path.starts_with(kMediaPath)) return Media(path.substr(kMediaPath.size()));
    if (path == kReportPath) return Report(request, *journal);
    return WebResponse{.status = kNotFound};
  };
}

void Serve() { Web::Serve("content", Handler("local://content")); }

}  // namespace LocalContentService
