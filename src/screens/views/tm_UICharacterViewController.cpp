/*
 * Puts a theme's three sprites on one shop entry and tints them by ownership. SetData must come
 * first, since Select reads the theme it stores; a later unlock signal recolours the entry in
 * place.
 */
#include "screens/views/tm_UICharacterViewController.h"

#include "engine/ui/Image.h"
#include "framework/startup/GSystem.h"
#include "screens/views/SkinShopView.h"
#include "themes/ThemePack.h"

void tm_UICharacterViewController::OnCreate() {
  GSystem::instance()->dinoUserData->sig_OnCharacterUnlocked.Connect(
      *this, &tm_UICharacterViewController::OnCharacterUnlocked);
}

void tm_UICharacterViewController::SetData(const ThemePack& pack) {
  m_theme = &pack;
  m_head->sprite = pack.m_Head;
  m_neck->sprite = pack.m_Neck;
  m_body->sprite = pack.m_Body;
  // Only a locked animal is painted; an owned one keeps the colour its images already have.
  if (!GSystem::instance()->dinoUserData->IsUnlocked(pack)) Paint(colors::kBlack);
  // The offset is added to the present position, so a second call would move the head further.
  m_head->Object().SetLocalPosition(m_head->Object().LocalPosition() + pack.m_ShopOffset);
}

void tm_UICharacterViewController::OnCharacterUnlocked(CharacterName name) {
  if (name == GetPackName()) Paint(colors::kWhite);
}

void tm_UICharacterViewController::Select() { m_skinShopView->Highlight(*m_theme); }

CharacterName tm_UICharacterViewController::GetPackName() const {
  // Before SetData the name is None.
  return m_theme ? m_theme->m_Name : CharacterName::None;
}

void tm_UICharacterViewController::Paint(Color color) {
  m_head->color = m_neck->color = m_body->color = color;
}

REGISTER_COMPONENT(tm_UICharacterViewController);
