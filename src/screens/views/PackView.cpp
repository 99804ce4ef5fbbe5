/*
 * Colours the background from the current theme at creation and again at each theme change.
 */
#include "screens/views/PackView.h"

#include "engine/ui/Image.h"
#include "themes/tm_DBTheme.h"

void PackView::OnCreate() {
  tm_DBTheme::Instance()->sig_OnThemeChanged.Connect(*this, &PackView::OnThemeChanged);
  // The call is virtual, so an override also receives the theme here.
  OnThemeChanged(tm_DBTheme::Instance()->GetCurrentTheme());
}

void PackView::OnThemeChanged(const ThemePack& pack) { m_background->color = pack.m_MainBackground; }

REGISTER_COMPONENT(PackView);
