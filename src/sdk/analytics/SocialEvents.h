// The social network's app events.
#pragma once

#include <memory>
#include <string>

class SocialEvents {
 public:
  static constexpr const char* kJournal = "social-events";

  static std::unique_ptr<SocialEvents> MakeLocal();
  virtual ~SocialEvents() = default;

  /// Called once the social network is initialised.
  virtual void Start() = 0;
  virtual bool IsStarted() const = 0;
  /// The game's id at the social network.
  virtual std::string AppId() const = 0;
  virtual void Record(const std::string& name, double valueToSum) = 0;
};
