/*
 * Answers country requests with one JSON body, which is built from the locale when the handler is
 * made and not per request.
 */
#include "sdk/cloud/LocalCountry.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/core/JsonValue.h"
#include "engine/net/Web.h"

namespace LocalCountry {
namespace {

constexpr std::size_t kCodeLength = 2;

std::string_view DesktopLocale() {
  // The first variable that is set and not empty wins, so LC_ALL comes before the narrower ones,
  // as it overrides them.
  for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "";
}

}  // namespace

WebHandler Handler(std::string_view locale) {
  JsonValue::Object location;
  if (const auto mark = locale.find('_'); mark != locale.npos) {
    // In "pt_BR.UTF-8" the mark is at 2, so two characters from 3 on give "BR" and drop the
    // encoding.
    location.push_back({"country", locale.substr(mark + 1, kCodeLength)});
  }
  const JsonValue answer = JsonValue::Object{{"location", location}};
  return [body = answer.Text()](const ServedRequest&) { return WebResponse{.body = body}; };
}

void Serve() { Web::Serve("country", Handler(Engine::Current().IsVirtual() ? "" : DesktopLocale())); }

}  // namespace LocalCountry
