// Reads the analytics events that the game has sent, from the files of the local services.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/cloud/CloudAnalytics.h"

struct SentEvent {
  std::string name;
  EventParameters parameters;

  /// That parameter's value; empty when there is none.
  std::string Text(std::string_view parameter) const;
  /// Shows order and types: `name(text="5", integer=7, double=1.0)`.
  std::string Summary() const;
};

namespace SentEvents {

/// Makes the cloud's analytics ready at once, for a test that does not run the start-up.
void StartCloud();

/// Oldest first, earlier launches on this data folder included. `journal` is a service's kJournal.
std::vector<SentEvent> All(std::string_view journal = CloudAnalytics::kJournal);
std::vector<SentEvent> Named(std::string_view name, std::string_view journal = CloudAnalytics::kJournal);
std::vector<std::string> Names(std::string_view journal = CloudAnalytics::kJournal);
std::vector<std::string> Summaries(std::string_view journal = CloudAnalytics::kJournal);
/// The latest value of each.
std::map<std::string, std::string> UserProperties();

}  // namespace SentEvents
