// The pair of buttons below a list: Select for what the player owns, Buy with its price for the rest.
#pragma once

#include <optional>

#include "engine/core/Ref.h"

class Label;
class SceneObject;

struct SelectOrBuy {
  /// Without a price, the last one stays.
  void Offer(bool unlocked, std::optional<int> price) const;
  /// Buy then stands for a rewarded video.
  void OfferForVideo(bool unlocked) const;

  Ref<SceneObject> m_buttonSelect, m_buttonBuy;
  Ref<Label> m_priceText;
  /// The icons beside the price; a pair that sells nothing for videos has no video icon.
  Ref<SceneObject> m_priceIcon, m_videoIcon;
};
