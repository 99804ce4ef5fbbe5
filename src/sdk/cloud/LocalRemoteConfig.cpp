/*
 * Holds two documents: the one fetched last and the active one. Fetch fills the first from the
 * web, Activate copies it over the second and saves that to disk, and All shows only the second,
 * laid over the defaults. One mutex guards the documents, the defaults and the status, because
 * requests, answers and reads may come on different threads. Callbacks run after the lock is
 * released, so they may call back into the object.
 */
#include <mutex>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/device/Resources.h"
#include "engine/net/Web.h"
#include "sdk/cloud/RemoteConfig.h"

namespace {

constexpr double kTimeoutSeconds = 10;
constexpr std::size_t kDocumentBytes = 1 << 20;
constexpr int kNotFound = 404;

struct Document {
  // Kept with the values, so that those of one address never count as cached for another.
  std::string address;
  /// Milliseconds since 1970.
  std::int64_t fetchedAt = 0;
  RemoteConfig::Values values;

  UtcTime FetchTime() const { return UtcTime(std::chrono::milliseconds(fetchedAt)); }
  void Fields(JsonFields& f) {
    f("address", address);
    f("fetchedAt", fetchedAt);
    f("values", values);
  }
};

// A member that is no string stands for its JSON text, so that records need no escaping.
std::optional<RemoteConfig::Values> ValuesOf(const WebResponse& response) {
  // A failed response, a broken text or JSON that is no object all give nothing, which lets
  // Receive keep the values it already has.
  if (!response.Ok()) return std::nullopt;
  const auto json = JsonValue::Parse(response.body);
  if (!json || !json->IsObject()) return std::nullopt;
  // For example, {"speed": 2, "name": "x"} becomes "2" under speed and "x" under name.
  RemoteConfig::Values values;
  for (const auto& [key, value] : json->Members())
    values[key] = value.IsString() ? value.AsString() : value.Text();
  return values;
}

// Fetches a JSON object from an address. The active one is kept on disk, for launches without a network.
class LocalRemoteConfig final : public RemoteConfig {
 public:
  LocalRemoteConfig() {
    // The cached document becomes the fetched one too. Otherwise Activate without a new fetch
    // would replace the cached values with an empty document, and a fresh cache would be fetched
    // again.
    if (const auto text = ReadFile(cacheFile_); text && ReadJson(*text, active_)) fetched_ = active_;
    Web::Serve("remote-config", [](const ServedRequest&) {
      const auto text = Resources::Read(kShippedDocument);
      return text ? WebResponse{.body = *text} : WebResponse{.status = kNotFound};
    });
  }

  void Fetch(const std::string& address, std::chrono::duration<double> cacheAge,
             std::function<void(FetchOutcome)> onEnded) override {
    // Even a cached result goes through a worker, so onEnded comes on the same kind of thread
    // either way.
    if (TakeCached(address, cacheAge)) return Worker::Run([onEnded] { onEnded(FetchOutcome::Completed); });

    WebRequest request{.url = address, .timeoutSeconds = kTimeoutSeconds, .sizeLimit = kDocumentBytes};
    Web::SendFromAnyThread(std::move(request), [=, this](const WebResponse& response) {
      Worker::Run([=, this] { onEnded(Receive(address, response)); });
    });
  }

  FetchInfo LastFetch() const override {
    const std::scoped_lock lock(mutex_);
    // After a failed fetch the status says so, while the time is still that of the values held.
    return {.status = status_, .fetchTime = fetched_.FetchTime()};
  }

  void Activate(std::function<void()> onActivated) override {
    Worker::Run([=, this] {
      std::unique_lock lock(mutex_);
      active_ = fetched_;
      // The text is made under the lock but written after it, so that a slow disk does not hold up
      // readers.
      const std::string text = ToJson(active_, JsonLayout::Indented);
      lock.unlock();
      if (const auto written = WriteFile(cacheFile_, text); !written) {
        Log::Warning("The remote configuration cannot be cached: {}", written.Error());
      }
      // Called even if the file could not be written, since the values are active in memory by
      // then.
      onActivated();
    });
  }

  void SetDefaults(Values defaults) override {
    const std::scoped_lock lock(mutex_);
    defaults_ = std::move(defaults);
  }

  Values All() const override {
    const std::scoped_lock lock(mutex_);
    Values all = active_.values;
    // insert leaves existing keys alone, so an active value wins over its default.
    all.insert(defaults_.begin(), defaults_.end());
    return all;
  }

 private:
  bool TakeCached(const std::string& address, std::chrono::duration<double> cacheAge) {
    const std::scoped_lock lock(mutex_);
    const std::chrono::duration<double, std::milli> age(double(Now()) - double(fetched_.fetchedAt));
    // A negative age means that the clock was set back, and counts as stale. With a cacheAge of
    // one hour, an age of 3,599,999 ms is fresh and 3,600,000 ms is not; a cacheAge of zero always
    // fetches.
    const bool isFresh = fetched_.address == address && age.count() >= 0 && age < cacheAge;
    status_ = isFresh ? FetchInfo::Status::Success : FetchInfo::Status::Pending;
    return isFresh;
  }

  FetchOutcome Receive(const std::string& address, const WebResponse& response) {
    auto values = ValuesOf(response);
    const std::scoped_lock lock(mutex_);
    status_ = values ? FetchInfo::Status::Success : FetchInfo::Status::Failure;
    if (!values) return FetchOutcome::Failed;
    fetched_ = {address, Now(), std::move(*values)};
    return FetchOutcome::Completed;
  }

  std::int64_t Now() const { return clock_->Calendar().time_since_epoch().count(); }

  const std::filesystem::path cacheFile_ = Device::Current().ServicesFolder() / "remote-config.json";
  const std::shared_ptr<TimeSource> clock_ = Time::Source();
  mutable std::mutex mutex_;
  Document fetched_, active_;
  Values defaults_;
  FetchInfo::Status status_ = FetchInfo::Status::Pending;
};

}  // namespace

std::unique_ptr<RemoteConfig> RemoteConfig::MakeLocal() { return std::make_unique<LocalRemoteConfig>(); }
