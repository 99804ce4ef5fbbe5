/*
 * Passes a pack's values through JsonFields under fixed keys, its pictures as resource paths that
 * are loaded on the spot.
 */
#include "themes/ThemePack.h"

#include <algorithm>

#include "engine/core/Json.h"

namespace {

void ReadSprite(JsonFields& f, std::string_view key, Sprite& sprite) {
  std::string resourcePath;
  f(key, resourcePath);
  // An empty path leaves the sprite as it was, so a list laid over another can omit pictures.
  if (!resourcePath.empty()) sprite = Sprite::Load(resourcePath);
}

}  // namespace

void ThemePack::Fields(JsonFields& f) {
  f("m_Name", m_Name);
  f("m_Bio", m_Bio);
  f("m_ShopOffset", m_ShopOffset);
  f("m_UnlockType", m_UnlockType);
  f("m_CoinToUnlock", m_CoinToUnlock);
  m_CoinToUnlock = std::max(m_CoinToUnlock, 0);  // whatever a laid-over list says
  ReadSprite(f, "m_Head", m_Head);
  ReadSprite(f, "m_Neck", m_Neck);
  ReadSprite(f, "m_Body", m_Body);
  f("m_MainBackground", m_MainBackground);
  f("m_Highlight", m_Highlight);
  f("m_Darkened", m_Darkened);
  f("m_RotateLeft", m_RotateLeft);
}
