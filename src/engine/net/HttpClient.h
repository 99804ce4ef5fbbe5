// The transfers that go over the network, for the web service. Nothing here blocks unless asked to.
#pragma once

#include <memory>

#include "engine/net/WebMessages.h"

class HttpClient {
 public:
  /// One request on its way. Destroying it ends the request.
  class Exchange {
   public:
    virtual ~Exchange() = default;

    float progress = 0;
    std::optional<WebResponse> outcome;
  };

  HttpClient();
  HttpClient(const HttpClient&) = delete;
  ~HttpClient();

  /// With `trustedCertificates` (PEM) those stand in for the system's. The client must outlive the exchange.
  std::unique_ptr<Exchange> Start(const WebRequest& request, const std::string& trustedCertificates);
  /// Moves every exchange on as far as it can go now, first waiting up to that long for something to do.
  void Advance(int waitMilliseconds = 0);

 private:
  void* multi_;
};
