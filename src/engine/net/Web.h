// Web requests. They run alongside the frames and end at the start of a later one, on the main thread.
// local://host/path goes to the handler that serves that host in this process.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/net/HttpClient.h"

/// Stands between the game and every address, so that a test can make the network a poor one.
class WebRelay {
 public:
  virtual ~WebRelay() = default;
  virtual void PassOn(WebRequest& request) = 0;
  /// Gives the seconds for which the response is held back.
  virtual double PassBack(WebResponse& response) = 0;
};

/// A request that has been sent.
class WebTransfer {
 public:
  bool IsDone() const { return done_; }
  /// The share of the answer that has come, from 0 to 1.
  float Progress() const { return progress_; }
  const std::string& Url() const { return request_.url; }
  /// Meaningful once the transfer is done.
  const WebResponse& Response() const { return response_; }
  /// Ends it at once with an error; its callback is not called.
  void Abort();

 private:
  friend class Web;
  void Finish(WebResponse response);

  WebRequest request_;
  WebResponse response_ = WebResponse::Failed(WebError::Network, "No answer yet");
  std::function<void(const WebResponse&)> onDone_;
  std::unique_ptr<HttpClient::Exchange> exchange_;
  std::optional<WebResponse> arrived_;
  double deadline_ = 0, heldUntil_ = 0;
  std::chrono::duration<double> waited_{0};
  float progress_ = 0;
  bool done_ = false, handedToHandler_ = false;
};

class Web : public Service<Web> {
 public:
  explicit Web(bool onVirtualClock);
  ~Web();

  /// For a routine to poll. The request ends when the last pointer to it is dropped.
  [[nodiscard]] static std::shared_ptr<WebTransfer> Send(WebRequest request);
  /// The request runs to its end; `onDone` is called if `owner` still lives then.
  static std::shared_ptr<WebTransfer> Send(WebRequest request, const Tracked& owner,
                                           std::function<void(const WebResponse&)> onDone);
  /// `onDone` is called on the main thread, and must not outlive what it uses.
  static void SendFromAnyThread(WebRequest request, std::function<void(const WebResponse&)> onDone);
  /// For a worker thread: waits while the main thread does the work, or until asked to stop. Pass the token
  /// of a std::jthread that a component owns, so that joining it cannot hang.
  static WebResponse SendAndWait(WebRequest request, std::stop_token stop);

  /// From now on the handler answers local://host/, on the main thread. An empty one takes the host away.
  static void Serve(const std::string& host, WebHandler handler);

  void Step();

  /// So that virtual time does not race ahead of the network, frames stand still for a request until it
  /// ends or has had this much real time.
  std::chrono::duration<double> patience{1.0};
  /// PEM certificates to trust in place of the system's.
  std::string trustedCertificates;
  std::unique_ptr<WebRelay> relay;

 private:
  using Transfers = std::vector<std::shared_ptr<WebTransfer>>;

  void StartRequestsOfWorkers();
  void AdvanceNetwork(const Transfers& transfers);
  void Advance(WebTransfer& transfer);
  std::optional<WebResponse> Poll(WebTransfer& transfer) const;
  std::optional<WebResponse> AskHandler(const WebRequest& request) const;

  bool onVirtualClock_;
  std::unique_ptr<HttpClient> http_;  // made at first need
  Transfers transfers_;
  std::map<std::string, WebHandler> handlers_;

  std::thread::id mainThread_ = std::this_thread::get_id();
  std::mutex workersMutex_;
  std::vector<std::function<void()>> requestsOfWorkers_;
};
