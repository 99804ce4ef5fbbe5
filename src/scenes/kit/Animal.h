// An animal put together from its three pictures, for screens.
#pragma once

#include "engine/ui/Image.h"

struct ThemePack;

namespace kit {

struct AnimalParts {
  void Dress(const ThemePack& pack) const;

  /// Its pivot lies between the feet, below the neck.
  Ref<UiRect> box;
  Ref<Image> head, neck, body;
};

/// `scale` is units to a pixel of the pictures.
AnimalParts Animal(SceneObject& parent, int neckPieces, float scale);
/// The current animal, nodding to a beat.
UiRect& Mascot(SceneObject& parent, int neckPieces, float scale);

}  // namespace kit
