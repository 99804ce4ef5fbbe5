// Pages between the main menu's views, of which one is on at a time.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

class tm_UIView;

class tm_UIViewManager : public Component {
 public:
  enum class ViewName { None, MainMenu, SongView, SkinShopView };

  /// The views as the scene lists them, looked up through a map made from the list when first needed.
  struct ViewDictionary {
    struct Pair {
      ViewName key = ViewName::None;
      Ref<tm_UIView> value;
    };
    using Map = std::map<ViewName, Ref<tm_UIView>>;

    std::vector<Pair> pairs;
    /// Absent until built; pairs added later are not in it.
    std::optional<Map> dict;

    const Map& GetDictionary();
    /// Of two pairs with one name, the first counts and the second is logged as an error.
    void BuildDictionary();
  };

  ViewDictionary m_ViewList;
  ViewName m_CurrentView = ViewName::None;

  /// A name without a view changes nothing.
  void SwitchView(ViewName name);

  void OnCreate() override;
};
