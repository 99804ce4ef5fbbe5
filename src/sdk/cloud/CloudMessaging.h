// The cloud service's push messages. Its events are raised on the main thread.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"

struct CloudMessage {
  struct Notification {
    std::string title, body;
  };

  std::optional<Notification> notification;
  std::string sender;
  std::optional<std::string> link;
  std::map<std::string, std::string> data;
};

class CloudMessaging {
 public:
  static constexpr const char* kJournal = "messaging";

  static std::unique_ptr<CloudMessaging> MakeLocal();
  virtual ~CloudMessaging() = default;

  /// The token, and any messages that wait, arrive in a later step.
  virtual void RegisterAutomatically() = 0;
  /// From any thread.
  virtual void Subscribe(const std::string& topic) = 0;

  Event<const CloudMessage&> onMessage;
  Event<const std::string&> onToken;
};
