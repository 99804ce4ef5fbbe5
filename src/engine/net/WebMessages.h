// What travels in a web exchange: the request, the response, and the request as a handler sees it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

struct HeaderNameOrder {
  bool operator()(const std::string& a, const std::string& b) const;
};
/// The case of a name does not matter.
using WebHeaders = std::map<std::string, std::string, HeaderNameOrder>;

struct WebRequest {
  static WebRequest Post(std::string url, std::string body, std::string contentType = "application/json");

  /// http://, https://, file:// or local://.
  std::string url;
  std::string method = "GET";
  WebHeaders headers;
  std::string body;
  /// For the whole exchange, on the engine's real-time clock; 0 for none.
  double timeoutSeconds = 0;
  std::size_t sizeLimit = 64 << 20;
};

enum class WebError { None, Status, Network, TimedOut, TooLarge, Aborted };

struct WebResponse {
  static WebResponse Failed(WebError kind, std::string error) {
    return {.status = 0, .errorKind = kind, .error = std::move(error)};
  }

  bool Ok() const { return errorKind == WebError::None; }
  /// "" when there is none.
  std::string Header(const std::string& name) const;

  /// 0 when no whole answer came. From 400 up it is an error, whose body is kept.
  int status = 200;
  std::string body;
  WebHeaders headers;
  WebError errorKind = WebError::None;
  /// Empty unless the request failed.
  std::string error;
};

struct ServedRequest {
  /// Takes apart a target such as "/songs/a%20b?page=2".
  static ServedRequest For(std::string_view target);

  std::string Header(const std::string& name) const;
  /// "" when there is none.
  std::string Query(const std::string& name) const;

  std::string method = "GET";
  /// Unescaped, with its leading slash.
  std::string path;
  std::map<std::string, std::string> query;
  WebHeaders headers;
  std::string body;
};

/// Gives `WebResponse{status, body, headers}`, or nothing in order never to answer.
using WebHandler = std::function<std::optional<WebResponse>(const ServedRequest&)>;
