// Pages between the main menu's views, of which one is on at a time.
#pragma once

#include <map>

#include "engine/scene/Component.h"

class tm_UIView;

class tm_UIViewManager : public Component {
 public:
  enum class ViewName { None, MainMenu, SongView, SkinShopView };
  using ViewDictionary = std::map<ViewName, Ref<tm_UIView>>;

  ViewDictionary m_ViewList;
  ViewName m_CurrentView = ViewName::None;

  /// A name without a view changes nothing.
  void SwitchView(ViewName name);

  void OnCreate() override;
};
