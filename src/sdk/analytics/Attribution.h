// The service that tells which campaign an installation came from. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "sdk/analytics/EventParameter.h"

class Attribution {
 public:
  static constexpr const char* kJournal = "attribution-events";

  static std::unique_ptr<Attribution> MakeLocal();
  virtual ~Attribution() = default;

  virtual void SetDeveloperKey(const std::string& key) = 0;
  virtual void Start() = 0;
  /// Every parameter is a text.
  virtual Result<> Record(const std::string& name, const EventParameters& parameters) = 0;
  /// Empty while there is none.
  virtual std::string InstallId() const = 0;
  /// The service's own log.
  virtual void WriteLog(std::string_view tag, std::string_view text) = 0;

  Event<const std::string&> onInstallSource, onInstallSourceFailed, onOpenSource, onOpenSourceFailed;
};
