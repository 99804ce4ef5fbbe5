// The sprites of the character that a theme pack restyles.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "themes/ThemePack.h"

class CharacterSkinController : public Component {
 public:
  Ref<SpriteRenderer> head, body, neck, neckForEffect;

  void ChangeSkin(const ThemePack& pack) {
    head->sprite = pack.m_Head;
    body->sprite = pack.m_Body;
    neck->sprite = pack.m_Neck;
    neckForEffect->sprite = pack.m_Neck;
  }
};
