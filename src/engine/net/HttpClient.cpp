/*
 * Runs HTTP requests on one libcurl multi handle. Start sets up an easy handle and adds it there,
 * Advance moves all of them on, and meanwhile libcurl passes the incoming bytes to Receive. When a
 * transfer is done, Advance finds its exchange and Finish fills in the outcome. Exchanges take
 * themselves off the multi handle when destroyed, so they must go before the client does.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Encoding.h"
#include "engine/core/Strings.h"

namespace {

constexpr long kMostRedirects = 8;
// A connection that is silent for this long is dead, even for a request without a time-out.
constexpr long kSilentSeconds = 60;

bool BreaksLine(std::string_view text) {
  // The length is given because the set includes a NUL, at which a plain literal would end.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

class CurlExchange final : public HttpClient::Exchange {
 public:
  CurlExchange(CURLM* multi, const WebRequest& request, std::string trustedCertificates)
      : multi_(multi), sizeLimit_(request.sizeLimit) {
    // A refused request never joins the multi handle; its outcome is there from the start.
    if (!AddHeaders(request)) {
      outcome = WebResponse::Failed(WebError::Network, "A header holds a line break");
      return;
    }
    // libcurl copies string options, so the temporary may go after the call.
    Set(CURLOPT_URL, Encoding::EscapeUrl(request.url).c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began with https may not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR,
        Strings::ToLower(request.url).starts_with("https") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    if (Strings::Contains(request.url, "://127.0.0.1:")) Set(CURLOPT_NOPROXY, "127.0.0.1");
    Set(CURLOPT_CONNECTTIMEOUT, kSilentSeconds);
    Set(CURLOPT_LOW_SPEED_TIME, kSilentSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Keeps libcurl from using signals for its time-outs, which does not go with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    if (!trustedCertificates.empty()) {
      // Copied, since the string is gone when the constructor returns.
      curl_blob certificates{trustedCertificates.data(), trustedCertificates.size(), CURL_BLOB_COPY};
      Set(CURLOPT_CAINFO_BLOB, &certificates);
    }
    SetMethod(request);
    // Lets Advance get from an easy handle back to its exchange, which therefore must stay at one
    // address.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &CurlExchange::Receive);
    curl_multi_add_handle(multi_, easy_);
  }

  ~CurlExchange() override {
    // The order matters: the handle leaves the multi handle before it is freed, and the header
    // list, which libcurl does not copy, goes last.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  void Finish(CURLcode code) {
    // Checked first, because Receive's refusal reaches libcurl as a write error and would
    // otherwise be reported as a network failure.
    if (tooLarge_) {
      outcome = WebResponse::Failed(WebError::TooLarge, "The answer is too large");
    } else if (code != CURLE_OK) {
      const WebError kind = code == CURLE_OPERATION_TIMEDOUT ? WebError::TimedOut : WebError::Network;
      outcome = WebResponse::Failed(kind, curl_easy_strerror(code));
    } else {
      outcome = WebResponse{int(Get<long>(CURLINFO_RESPONSE_CODE)), std::move(body_)};
      // The -1 asks for the last response after redirects. When a name comes more than once, the
      // later value replaces the earlier one.
      for (curl_header* h = nullptr; (h = curl_easy_nextheader(easy_, CURLH_HEADER, -1, h));) {
        outcome->headers[h->name] = h->value;
      }
    }
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy_, option, value);
  }
  template <class T>
  T Get(CURLINFO item) const {
    T value{};
    curl_easy_getinfo(easy_, item, &value);
    return value;
  }

  bool AddHeaders(const WebRequest& request) {
    // A name with nothing after the colon removes that header. Otherwise libcurl may hold back a
    // larger body until the server agrees to it.
    headers_ = curl_slist_append(headers_, "Expect:");
    for (const auto& [name, value] : request.headers) {
      // By the same rule an empty value needs the form with a semicolon, which sends the header
      // without a value.
      const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
      if (BreaksLine(line)) return false;
      headers_ = curl_slist_append(headers_, line.c_str());
    }
    Set(CURLOPT_HTTPHEADER, headers_);
    return true;
  }

  void SetMethod(const WebRequest& request) {
    if (request.method == "GET") return;
    if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
    // The size must come before the body: libcurl copies that many bytes in the next call, and
    // without it would stop at the first NUL.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    if (request.method != "POST")
      Set(CURLOPT_CUSTOMREQUEST, Encoding::EscapeUrlValue(request.method).c_str());
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& self = *static_cast<CurlExchange*>(context);
    self.tooLarge_ = self.body_.size() + count > self.sizeLimit_;
    // Taking fewer bytes than were offered makes libcurl end the transfer.
    if (self.tooLarge_) return 0;
    self.body_.append(bytes, count);
    const auto total = self.Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    // The announced length counts bytes as sent, while body_ holds them decompressed, hence the
    // cap at 1. Without an announced length, progress stays 0.
    if (total > 0) self.progress = std::min(1.0f, float(self.body_.size()) / float(total));
    return count;
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::string body_;
  std::size_t sizeLimit_;
  bool tooLarge_ = false;
};

}  // namespace

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

std::unique_ptr<HttpClient::Exchange> HttpClient::Start(const WebRequest& request,
                                                        const std::string& trustedCertificates) {
  return std::make_unique<CurlExchange>(multi_, request, trustedCertificates);
}

void HttpClient::Advance(int waitMilliseconds) {
  // Unlike curl_multi_wait, this waits even while there is no socket to watch yet.
  if (waitMilliseconds > 0) curl_multi_poll(multi_, nullptr, 0, waitMilliseconds, nullptr);
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    CurlExchange* exchange = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
    if (message->msg == CURLMSG_DONE) exchange->Finish(message->data.result);
  }
}
