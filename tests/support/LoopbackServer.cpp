/*
 * Runs a real HTTP or HTTPS server on its own listener thread and answers from a table of routes.
 * A worker thread takes each request to State::Serve, which passes a copy to State::Respond; that
 * one records it, finds the route and calls its handler under the mutex. Serve then sends the
 * answer whole or in halves, or keeps a stalled request waiting. The flags `released` and
 * `stopping` wake such waiting workers, and the server can only end once they have returned.
 */
#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>

#include "engine/net/Web.h"

namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr int kThreads = 24;  // each stalled request keeps one

// CutOff and Held both send the first half of the body; then CutOff breaks the connection, while
// Held waits for `released`.
enum class Delivery { Whole, CutOff, Held };

struct Route {
  WebHandler handler;
  Delivery delivery = Delivery::Whole;
};

WebHandler Always(std::optional<WebResponse> response) {
  return [response](const ServedRequest&) { return response; };
}

// Subject and issuer are the same name and the key signs its own certificate, so a client accepts
// it only if it is given this PEM.
std::unique_ptr<httplib::Server> NewTlsServer(std::string& pem) {
  constexpr long kDay = 24 * 60 * 60;
  const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::shared_ptr<X509> owned(X509_new(), X509_free);
  X509* certificate = owned.get();
  // The times are offsets in seconds from now, so the certificate is valid from 24 hours ago until
  // 24 hours ahead, and a test does not depend on the exact second.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kDay);
  X509_set_pubkey(certificate, key.get());
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kAddress), -1,
                             -1, 0);
  X509_set_issuer_name(certificate, name);
  // The signature covers the fields set above; changing one of them after this would invalidate
  // it.
  X509_sign(certificate, key.get(), EVP_sha256());

  const std::shared_ptr<BIO> buffer(BIO_new(BIO_s_mem()), BIO_free);
  PEM_write_bio_X509(buffer.get(), certificate);
  pem.resize(BIO_pending(buffer.get()));
  BIO_read(buffer.get(), pem.data(), int(pem.size()));
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

struct LoopbackServer::State {
  void Add(const std::string& path, Route route) {
    const std::scoped_lock lock(mutex);
    routes[path] = std::move(route);
  }

  // Setting the flag under the mutex keeps a waiter from missing the notification between its
  // check and its sleep.
  void Raise(bool& flag) {
    const std::scoped_lock lock(mutex);
    flag = true;
    changed.notify_all();
  }

  // Takes the flag by reference, to read it again at each wake-up. Call it without holding the
  // mutex: the wait gives up one level of the recursive lock, so an outer one would keep Raise
  // out.
  void WaitFor(const bool& flag) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return flag || stopping; });
  }

  // Holds the mutex while the handler runs, which is what makes handlers run one at a time.
  // Requests without a route are recorded too.
  std::pair<std::optional<WebResponse>, Delivery> Respond(const ServedRequest& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    // Backwards, the longest match comes first.
    for (auto entry = routes.rbegin(); entry != routes.rend(); ++entry) {
      // A copy, because a handler may replace its own route while it runs.
      const auto [path, route] = *entry;
      // With routes "/", "/a/" and "/a/b", the request "/a/b" gets the last, "/a/c" gets "/a/" and
      // "/x" gets "/".
      if (path == request.path || (path.ends_with('/') && request.path.starts_with(path))) {
        return {route.handler(request), route.delivery};
      }
    }
    return {WebResponse{404}, Delivery::Whole};
  }

  void Serve(const httplib::Request& in, httplib::Response& out) {
    ServedRequest request = ServedRequest::For(in.target);
    request.method = in.method;
    request.headers.insert(in.headers.begin(), in.headers.end());
    request.body = in.body;
    const auto answer = Respond(request);
    // Without a response the worker stays here, and the client gets nothing, until the destructor
    // raises `stopping`.
    if (!answer.first) return WaitFor(stopping);

    out.status = answer.first->status;
    for (const auto& [name, value] : answer.first->headers) out.set_header(name, value);
    if (answer.second == Delivery::Whole) {
      out.body = answer.first->body;
      return;
    }
    // Runs after Serve has returned, hence the copied answer. One call writes the whole body, so
    // the offset is not needed; 5 bytes go out as 2 and then 3.
    const auto sendInHalves = [this, answer](std::size_t, std::size_t size, httplib::DataSink& sink) {
      const char* body = answer.first->body.data();
      sink.write(body, size / 2);
      // False makes httplib drop the connection, though the full length has been announced, so the
      // client sees a broken transfer.
      if (answer.second == Delivery::CutOff) return false;
      WaitFor(released);
      return sink.write(body + size / 2, size - size / 2);
    };
    out.set_content_provider(answer.first->body.size(), "application/octet-stream", sendInHalves);
  }

  std::unique_ptr<httplib::Server> server;
  std::thread listener;
  // Stays empty without TLS, which is how Url chooses between http and https.
  std::string certificate;
  int port = 0;

  // Recursive, so that a handler, which runs under this lock, can call Handle, Release or Requests
  // on the same server.
  std::recursive_mutex mutex;
  std::condition_variable_any changed;
  std::map<std::string, Route> routes;
  std::vector<ServedRequest> requests;
  // Neither is ever lowered again: after Release, later held requests get their second half at
  // once.
  bool released = false, stopping = false;
};

LoopbackServer::LoopbackServer(Security security) : state_(std::make_shared<State>()) {
  State& s = *state_;
  s.server = security == Security::Tls ? NewTlsServer(s.certificate) : std::make_unique<httplib::Server>();
  s.server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  s.server->set_keep_alive_max_count(1);  // an idle connection would hold up the server's end
  s.server->set_tcp_nodelay(true);
  const httplib::Server::Handler serve = [&s](const httplib::Request& in, httplib::Response& out) {
    s.Serve(in, out);
  };
  s.server->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
  s.port = s.server->bind_to_any_port(kAddress);
  // Thrown before the listener exists, since destroying a joinable thread would end the program.
  if (s.port < 0) throw std::runtime_error("No loopback port is free");
  s.listener = std::thread([&s] { s.server->listen_after_bind(); });
  while (!s.server->is_running()) std::this_thread::yield();
}

// Raising `stopping` comes first, because the listener ends only after its workers do, and a
// stalled or held one would block the join for good.
LoopbackServer::~LoopbackServer() {
  state_->Raise(state_->stopping);
  state_->server->stop();
  state_->listener.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
  return fmt::format("{}://{}:{}{}", Certificate().empty() ? "http" : "https", kAddress, state_->port, path);
}

const std::string& LoopbackServer::Certificate() const { return state_->certificate; }

void LoopbackServer::Handle(const std::string& path, WebHandler handler) {
  state_->Add(path, {std::move(handler)});
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status, WebHeaders headers) {
  Handle(path, Always(WebResponse{status, std::move(body), std::move(headers)}));
}

void LoopbackServer::Stall(const std::string& path) { Handle(path, Always(std::nullopt)); }

void LoopbackServer::CutOff(const std::string& path, std::string body) {
  state_->Add(path, {Always(WebResponse{.body = std::move(body)}), Delivery::CutOff});
}

void LoopbackServer::Hold(const std::string& path, std::string body) {
  state_->Add(path, {Always(WebResponse{.body = std::move(body)}), Delivery::Held});
}

void LoopbackServer::Release() { state_->Raise(state_->released); }

// Shares ownership of the state, so the routes still answer if this server is destroyed first. The
// delivery is dropped: bodies from CutOff and Hold arrive whole here.
void LoopbackServer::ServeAsLocal(const std::string& host) {
  Web::Serve(host, [state = state_](const ServedRequest& request) { return state->Respond(request).first; });
}

std::vector<ServedRequest> LoopbackServer::Requests() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

// Compares whole paths: "/songs/" does not count a request for "/songs/1", even if that route
// answered it.
int LoopbackServer::Count(std::string_view path) const {
  const auto requests = Requests();
  return int(std::ranges::count(requests, path, &ServedRequest::path));
}
