/*
 * Paints a graphic in one of the current theme's colours, once on creation and again whenever the
 * theme changes.
 */
#include "scenes/kit/PackTint.h"

#include "engine/ui/Graphic.h"
#include "themes/tm_DBTheme.h"

namespace kit {

PackTint::PackTint(Graphic& graphic, PackColor role) : graphic_(graphic), role_(role) {}

void PackTint::OnCreate() {
  tm_DBTheme::Instance()->sig_OnThemeChanged.Connect(*this, [this](const auto&) { Paint(); });
  Paint();
}

void PackTint::Paint() {
  const ThemePack& pack = tm_DBTheme::Instance()->GetCurrentTheme();
  const Color color = role_ == PackColor::Background  ? pack.m_MainBackground
                      : role_ == PackColor::Highlight ? pack.m_Highlight
                                                      : pack.m_Darkened;
  // The graphic keeps its own alpha and takes the rest from the theme, so a translucent one stays
  // translucent after a change.
  graphic_->color = color.WithAlpha(graphic_->color.a);
}

void Tint(Graphic& graphic, PackColor role) { graphic.Object().Add<PackTint>(graphic, role); }

}  // namespace kit

REGISTER_COMPONENT(kit::PackTint);
