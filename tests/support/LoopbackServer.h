// A real web server on a free loopback port, with scripted answers. Any other path answers 404.
#pragma once

#include <memory>
#include <vector>

#include "engine/net/WebMessages.h"

class LoopbackServer {
 public:
  /// With Tls the certificate is made on the spot and signed by nobody.
  enum class Security { Plain, Tls };

  explicit LoopbackServer(Security security = Security::Plain);
  ~LoopbackServer();

  /// "http://127.0.0.1:port" + path.
  std::string Url(std::string_view path = "") const;
  /// As PEM, for Web::trustedCertificates.
  const std::string& Certificate() const;

  /// For that path or, if it ends with a slash, all below it. Handlers run one at a time on the server's
  /// threads; on the virtual clock the main thread waits for them inside the frame.
  void Handle(const std::string& path, WebHandler handler);
  void Answer(const std::string& path, std::string body, int status = 200, WebHeaders headers = {});
  /// Never answers. Lower Web::patience to keep such a test quick.
  void Stall(const std::string& path);
  /// Sends half of the body and hangs up.
  void CutOff(const std::string& path, std::string body);
  /// Sends half of the body, and the rest after Release.
  void Hold(const std::string& path, std::string body);
  void Release();

  /// Also answers local://host/ with the same handlers, in the running engine.
  void ServeAsLocal(const std::string& host);

  std::vector<ServedRequest> Requests() const;
  int Count(std::string_view path) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};
