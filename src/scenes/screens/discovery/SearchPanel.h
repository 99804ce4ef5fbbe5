// The discovery screen's search panel, and the two clips that bring it in and take it away.
#pragma once

class UIDiscovery;

namespace discovery {

inline constexpr const char* kSearchPrompt = "Songs or artists";

void AddSearchPanel(UIDiscovery& view);

}  // namespace discovery
