// The stand-in for the content service. It hands out the configuration and the note files of
// services/content and the shipped music, and keeps the reports in services/content.jsonl.
#pragma once

#include "engine/net/WebMessages.h"

namespace LocalContentService {

/// `origin` is where it is reached, such as "local://content". Any key opens the one configuration.
WebHandler Handler(std::string origin);
/// Answers at local://content/ from now on.
void Serve();

}  // namespace LocalContentService
