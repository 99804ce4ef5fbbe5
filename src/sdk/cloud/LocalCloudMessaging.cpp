/*
 * Plays cloud messaging from a file on this device. Registration raises the token and then the
 * inbox's messages, in that order, from a single delayed call, so listeners added just after
 * RegisterAutomatically returns still hear both. A subscription is only noted in the journal.
 */
#include <sstream>

#include "engine/core/Json.h"
#include "engine/device/Files.h"
#include "engine/device/Host.h"
#include "engine/motion/Tween.h"
#include "sdk/analytics/EventJournal.h"
#include "sdk/cloud/CloudMessaging.h"

namespace {

CloudMessage MessageFrom(const JsonValue& json) {
  CloudMessage message{.sender = json["from"].AsString()};
  if (json.Has("title") || json.Has("body"))
    message.notification = {json["title"].AsString(), json["body"].AsString()};
  ReadJsonValue(json["link"], message.link);
  ReadJsonValue(json["data"], message.data);
  return message;
}

// Each line of services/inbox.jsonl is delivered once, as a message, at the next launch.
class LocalCloudMessaging final : public CloudMessaging, public Tracked {
 public:
  void RegisterAutomatically() override {
    DelayedCall(*this, 0, [this] {
      onToken.Raise(Host::UniqueIdentifier());
      EmptyInbox();
    });
  }
  void Subscribe(const std::string& topic) override {
    EventJournal::Report(journal_.Write({{"subscribed", topic}}));
  }

 private:
  void EmptyInbox() {
    const auto inbox = EventJournal::FileOf("inbox");
    const auto text = ReadFile(inbox);
    std::error_code ignored;
    // The file goes before the first message is raised, so a launch that ends midway does not
    // bring the same messages again. If it cannot be removed, nothing is delivered, as it would be
    // repeated at the next launch.
    if (!text || !std::filesystem::remove(inbox, ignored)) return;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
      // A line that does not parse is skipped, and the ones after it still arrive.
      if (const auto json = JsonValue::Parse(line)) onMessage.Raise(MessageFrom(*json));
    }
  }

  EventJournal journal_{kJournal};
};

}  // namespace

std::unique_ptr<CloudMessaging> CloudMessaging::MakeLocal() {
  return std::make_unique<LocalCloudMessaging>();
}
