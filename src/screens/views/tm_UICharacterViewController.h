// One animal in the shop: in colour when it is owned, a silhouette until then.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "themes/CharacterName.h"

class Image;
class SkinShopView;
class tm_UIScrollRectSnapperTarget;
struct ThemePack;

class tm_UICharacterViewController : public Component {
 public:
  Ref<Image> m_head, m_neck, m_body;
  Ref<SkinShopView> m_skinShopView;
  Ref<tm_UIScrollRectSnapperTarget> m_scrollTarget;

  void SetData(const ThemePack& pack);
  void OnCharacterUnlocked(CharacterName name);
  void Select();
  CharacterName GetPackName() const;
  tm_UIScrollRectSnapperTarget& GetScrollTarget() const { return *m_scrollTarget; }

  void OnCreate() override;

 private:
  void Paint(Color color);

  const ThemePack* m_theme = nullptr;
};
