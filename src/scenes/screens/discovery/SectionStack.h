// The discovery screen's scrolling stack of shelves.
#pragma once

class SceneObject;
class UIDiscovery;

namespace discovery {

void AddSections(UIDiscovery& view, SceneObject& body);

}  // namespace discovery
