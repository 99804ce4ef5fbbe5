// The cloud service's remote configuration: texts by key. Fetched values count only once they are activated.
// Any thread may call; callbacks come on a worker thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/TimeSource.h"

enum class FetchOutcome { Completed, Failed, Cancelled };

struct FetchInfo {
  enum class Status { Pending, Success, Throttled, Failure };

  Status status = Status::Pending;
  UtcTime fetchTime, throttledUntil;
};

class RemoteConfig {
 public:
  using Values = std::map<std::string, std::string>;

  /// Serves the shipped document.
  static constexpr const char* kLocalAddress = "local://remote-config/";
  static constexpr const char* kShippedDocument = "services/remote-config.json";

  static std::unique_ptr<RemoteConfig> MakeLocal();
  virtual ~RemoteConfig() = default;

  /// Values fetched from that address less than `cacheAge` ago are not asked for again.
  virtual void Fetch(const std::string& address, std::chrono::duration<double> cacheAge,
                     std::function<void(FetchOutcome)> onEnded) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual void Activate(std::function<void()> onActivated) = 0;
  virtual void SetDefaults(Values defaults) = 0;
  /// The active values, laid over the defaults.
  virtual Values All() const = 0;

  /// Empty for an unknown key.
  std::string Text(const std::string& key) const;
  // Nothing for an unknown key, or a text of another kind.
  std::optional<std::int64_t> Integer(const std::string& key) const;
  std::optional<double> Number(const std::string& key) const;
  std::optional<bool> Switch(const std::string& key) const;
};
