// What the main menu's three views share: the switcher, and a background in the current animal's colour.
#pragma once

#include "engine/scene/Component.h"
#include "screens/views/tm_UIViewManager.h"

class Image;
struct ThemePack;

class PackView : public Component {
 public:
  Ref<tm_UIViewManager> m_viewManager;
  Ref<Image> m_background;

  virtual void OnThemeChanged(const ThemePack& pack);

  void OnCreate() override;

 protected:
  using ViewName = tm_UIViewManager::ViewName;
};
