// A web request that waits for its answer. For worker threads only: the main thread does the work.
#pragma once

#include <stdexcept>

#include "engine/net/Web.h"

namespace Quendral::QCM {

class ApiRequest {
 public:
  explicit ApiRequest(std::string url, std::string method = "GET")
      : request_{.url = std::move(url), .method = std::move(method)} {
    if (request_.method != "GET" && request_.method != "POST")
      throw std::invalid_argument("Invalid Method Type");
  }
  ApiRequest(std::string url, std::string method, std::string data)
      : ApiRequest(std::move(url), std::move(method)) {
    request_.headers["Content-Type"] = "application/x-www-form-urlencoded";
    request_.body = std::move(data);
  }

  Result<std::string> GetResponse(std::stop_token stop) {
    WebResponse response = Web::SendAndWait(request_, std::move(stop));
    Status = response.Ok() ? "OK" : response.error;
    if (!response.Ok()) return Failure{response.error};
    return std::move(response.body);
  }

  std::string Status;

 private:
  WebRequest request_;
};

}  // namespace Quendral::QCM
