/*
 * Takes web requests from sending to callback, a step each frame. Send makes a transfer and starts
 * it at once if it goes over HTTP, while file and local addresses are answered when Step polls
 * them. Step starts what worker threads have queued, drops finished and abandoned transfers, moves
 * the network on, then finishes transfers and runs their callbacks. The workers' queue has a
 * mutex; transfers_ and handlers_ are used without one and belong to the thread that runs Step.
 */
#include "engine/net/Web.h"

#include <algorithm>
#include <condition_variable>
#include <limits>

#include "engine/core/Contain.h"
#include "engine/core/Encoding.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/device/Files.h"

namespace {

constexpr std::string_view kFileScheme = "file://", kLocalScheme = "local://";
constexpr int kFirstErrorStatus = 400, kServerErrorStatus = 500;

WebResponse TooLarge() { return WebResponse::Failed(WebError::TooLarge, "The answer is too large"); }
WebResponse Aborted() { return WebResponse::Failed(WebError::Aborted, "Request aborted"); }

// Ignores case, whereas the file and local schemes are matched as written.
bool IsHttp(const std::string& url) {
  const std::string lower = Strings::ToLower(url);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

// Callers write "file://" before a path as it stands, so the escaped reading is only the second choice.
WebResponse ReadFileAt(const WebRequest& request) {
  std::string path = request.url.substr(kFileScheme.size());
  std::error_code error;
  if (!std::filesystem::exists(path, error)) path = Encoding::UnescapeUrl(path);
  // On failure file_size returns the largest possible number, so without the look at the error a
  // missing file would count as too large. An oversized file is turned down before it is read.
  if (std::filesystem::file_size(path, error) > request.sizeLimit && !error) return TooLarge();
  auto bytes = ReadFile(path);
  if (!bytes) return WebResponse::Failed(WebError::Network, bytes.Error());
  return {.body = std::move(*bytes)};
}

}  // namespace

void WebTransfer::Abort() {
  // Cleared first, so an aborted transfer never calls back; whoever holds it finds the Aborted
  // response instead.
  onDone_ = nullptr;
  if (!done_) Finish(Aborted());
}

void WebTransfer::Finish(WebResponse response) {
  // Answers from local handlers meet the size limit here for the first time, as they do not pass
  // through the HTTP client.
  response_ = response.body.size() > request_.sizeLimit ? TooLarge() : std::move(response);
  if (response_.status >= kFirstErrorStatus) {
    response_.errorKind = WebError::Status;
    response_.error = "HTTP " + std::to_string(response_.status);
  }
  if (response_.Ok()) progress_ = 1;
  done_ = true;
  // Ends the request on the network if it is still under way, as after a time-out.
  exchange_.reset();
}

Web::Web(bool onVirtualClock) : onVirtualClock_(onVirtualClock) {}

Web::~Web() {
  // A caller may hold a transfer for longer than this service lives. Aborting lets go of its
  // exchange while the HTTP client still exists.
  for (const auto& transfer : transfers_) transfer->Abort();
}

std::shared_ptr<WebTransfer> Web::Send(WebRequest request) {
  Web& self = Current();
  if (self.relay) self.relay->PassOn(request);
  auto transfer = std::make_shared<WebTransfer>();
  // Without a time-out the deadline never comes, though the HTTP client still gives up on a silent
  // connection.
  transfer->deadline_ = request.timeoutSeconds > 0 ? Time::RealNow() + request.timeoutSeconds
                                                   : std::numeric_limits<double>::infinity();
  if (IsHttp(request.url)) {
    // Made for the first HTTP request. AdvanceNetwork relies on this: a transfer with an exchange
    // implies a client.
    if (!self.http_) self.http_ = std::make_unique<HttpClient>();
    transfer->exchange_ = self.http_->Start(request, self.trustedCertificates);
  }
  transfer->request_ = std::move(request);
  self.transfers_.push_back(transfer);
  return transfer;
}

std::shared_ptr<WebTransfer> Web::Send(WebRequest request, const Tracked& owner,
                                       std::function<void(const WebResponse&)> onDone) {
  auto transfer = Send(std::move(request));
  // The reference to the owner is checked at the time of the call, so the answer is dropped when
  // the owner is gone.
  transfer->onDone_ = [owner = Ref<const Tracked>(owner),
                       onDone = std::move(onDone)](const WebResponse& response) {
    if (owner && onDone) onDone(response);
  };
  return transfer;
}

void Web::SendFromAnyThread(WebRequest request, std::function<void(const WebResponse&)> onDone) {
  Web& self = Current();
  const std::scoped_lock lock(self.workersMutex_);
  // Queues the sending itself, which then happens in Step and not on the calling thread.
  self.requestsOfWorkers_.emplace_back(
      [request = std::move(request), onDone] { Send(request)->onDone_ = onDone; });
}

WebResponse Web::SendAndWait(WebRequest request, std::stop_token stop) {
  Web& self = Current();
  // Step delivers the answer on the main thread, so waiting there would block the very thing
  // waited for.
  if (std::this_thread::get_id() == self.mainThread_)
    throw std::logic_error("The main thread may not wait for the web");

  struct Mailbox {
    std::mutex mutex;
    std::condition_variable_any filled;
    std::optional<WebResponse> response;
  };
  // Shared with the callback, because a stop request can end this call while the transfer goes on;
  // a late answer then still has somewhere to go.
  const auto mailbox = std::make_shared<Mailbox>();
  const auto deliver = [mailbox](const WebResponse& response) {
    const std::scoped_lock lock(mailbox->mutex);
    mailbox->response = response;
    mailbox->filled.notify_one();
  };
  SendFromAnyThread(std::move(request), deliver);
  std::unique_lock lock(mailbox->mutex);
  // Also returns when a stop is requested. The mailbox is then empty, and the caller gets Aborted.
  mailbox->filled.wait(lock, stop, [&] { return mailbox->response.has_value(); });
  return mailbox->response.value_or(Aborted());
}

void Web::Serve(const std::string& host, WebHandler handler) {
  Current().handlers_[host] = std::move(handler);
}

void Web::Step() {
  StartRequestsOfWorkers();
  for (const auto& transfer : transfers_) {
    // With no other holder and no callback, nobody could learn the answer, so dropping the handle
    // of such a request cancels it.
    if (transfer.use_count() == 1 && !transfer->onDone_) transfer->Abort();
  }
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->done_; });

  // Requests that handlers and callbacks send belong to the next frame.
  const Transfers transfers = transfers_;
  AdvanceNetwork(transfers);
  for (const auto& transfer : transfers) {
    if (!transfer->done_) Advance(*transfer);
    // An earlier callback in this loop may have aborted this transfer, which leaves it done and
    // without a callback.
    if (!transfer->done_ || !transfer->onDone_) continue;
    // Taken out before the call, so that it runs once at most.
    const auto onDone = std::exchange(transfer->onDone_, nullptr);
    Contain([&] { onDone(transfer->response_); });
  }
}

void Web::StartRequestsOfWorkers() {
  const std::scoped_lock lock(workersMutex_);
  for (const auto& send : std::exchange(requestsOfWorkers_, {})) send();
}

void Web::AdvanceNetwork(const Transfers& transfers) {
  const auto isOnItsWay = [](const auto& transfer) {
    return transfer->exchange_ && !transfer->exchange_->outcome;
  };
  if (std::none_of(transfers.begin(), transfers.end(), isOnItsWay)) return;
  if (!onVirtualClock_) return http_->Advance();

  // On a virtual clock, frames could race ahead of the network, so the frame is held until the
  // answers are in. The time waited adds up over frames: a transfer holds them for its patience in
  // total, and afterwards still moves on once a frame.
  const auto holdsTheFrame = [&](const auto& transfer) {
    return isOnItsWay(transfer) && transfer->waited_ < patience;
  };
  do {
    // Measured, because the client returns early when there is something to do.
    const auto start = std::chrono::steady_clock::now();
    http_->Advance(1);
    const auto spent = std::chrono::steady_clock::now() - start;
    for (const auto& transfer : transfers) transfer->waited_ += spent;
  } while (std::any_of(transfers.begin(), transfers.end(), holdsTheFrame));
}

void Web::Advance(WebTransfer& transfer) {
  std::optional<WebResponse>& response = transfer.arrived_;
  if (!response) {
    response = Poll(transfer);
    // The relay gives a delay in seconds. An answer at 10.0 with a delay of 0.5 is handed over
    // from 10.5 on, but a deadline at 10.2 still turns it into a time-out.
    if (response && relay) transfer.heldUntil_ = Time::RealNow() + relay->PassBack(*response);
  }
  // A handler or the relay may have aborted the transfer just now; finishing it again would
  // overwrite that response.
  if (transfer.done_) return;
  const double now = Time::RealNow() + Time::kTolerance;
  if (response && now >= transfer.heldUntil_) {
    transfer.Finish(std::move(*response));
  } else if (now >= transfer.deadline_) {
    transfer.Finish(WebResponse::Failed(WebError::TimedOut, "Request timeout"));
  }
}

std::optional<WebResponse> Web::Poll(WebTransfer& transfer) const {
  const WebRequest& request = transfer.request_;
  if (transfer.exchange_) {
    transfer.progress_ = transfer.exchange_->progress;
    // A moved-from optional still counts as filled, so AdvanceNetwork does not take the exchange
    // for unfinished while the answer is held back.
    return std::move(transfer.exchange_->outcome);
  }
  if (request.url.starts_with(kFileScheme)) return ReadFileAt(request);
  if (!request.url.starts_with(kLocalScheme))
    return WebResponse::Failed(WebError::Network, "Unsupported address");
  // The handler is asked once. If that brings no answer, later polls find nothing and the transfer
  // waits for its deadline or an abort.
  return std::exchange(transfer.handedToHandler_, true) ? std::nullopt : AskHandler(request);
}

std::optional<WebResponse> Web::AskHandler(const WebRequest& request) const {
  const std::string address = request.url.substr(kLocalScheme.size());
  const std::string host = address.substr(0, address.find_first_of("/?#"));
  const auto found = handlers_.find(host);
  if (found == handlers_.end() || !found->second)
    return WebResponse::Failed(WebError::Network, "Nothing serves " + host);

  ServedRequest served = ServedRequest::For(address.substr(host.size()));
  served.method = request.method;
  served.headers = request.headers;
  served.body = request.body;
  const WebHandler handler = found->second;  // it may replace itself
  // A handler that throws never gets to assign its answer, so this status stays.
  std::optional response = WebResponse{.status = kServerErrorStatus};
  Contain([&] { response = handler(served); });
  return response;
}
