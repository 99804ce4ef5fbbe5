// Shows the player's coins.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class Label;
class UiRect;

class tm_UICoinViewer : public Component {
 public:
  // Laid out anew after each change, since a longer number such as 1000 after 999 needs more room.
  Ref<UiRect> m_rootTransform;
  Ref<Label> m_coinCounter;

  void OnCoinChanged(std::int64_t coins);

  void OnEnable() override;
  void OnDisable() override;
};
