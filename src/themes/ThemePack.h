// One animal: its pictures, its price, and the colours that it gives the screens.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "gameplay/level/UnlockType.h"
#include "themes/CharacterName.h"

class JsonFields;

struct ThemePack {
  CharacterName m_Name = CharacterName::None;
  std::string m_Bio;
  /// Moves the head in the shop's cell.
  Vec3 m_ShopOffset{0};
  UnlockType m_UnlockType = UnlockType::NONE;
  int m_CoinToUnlock = 0;
  /// The neck is also the picture of every falling segment.
  Sprite m_Head, m_Neck, m_Body;
  Color m_MainBackground;
  /// Of a song cell that is selected, and of one that is not.
  Color m_Highlight, m_Darkened;
  bool m_RotateLeft = false;

  void Fields(JsonFields& f);
};
