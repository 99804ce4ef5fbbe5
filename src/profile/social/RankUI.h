// A plain ranking list, without tabs or a separator.
#pragma once

#include "engine/scene/Component.h"
#include "profile/social/CloudRecords.h"

class ListView;

class RankUI : public Component {
 public:
  static constexpr const char* kRowTemplate = "RankItemView";

  std::vector<ParseVumo::RankProfile> rankLists;
  Ref<ListView> loopListView;

  void Show(std::vector<ParseVumo::RankProfile> rows);

 private:
  SceneObject* OnGetItemByIndex(ListView& list, int index);

  int _selfIndexToScrollTo = -1;
};
