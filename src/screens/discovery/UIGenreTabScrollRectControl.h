// Has the top bar snap its strip of genre tabs once the strip has come to rest after a drag.
#pragma once

#include "engine/scene/Component.h"

class ScrollView;
class TopUIIcon;

class UIGenreTabScrollRectControl : public Component {
 public:
  Ref<ScrollView> scrollRect;
  Ref<TopUIIcon> topUIIcon;
  /// The finger has been lifted, and the strip has not settled since.
  bool mouseUpEvent = false;
  /// When the strip last moved fast, in real time.
  double timeCount = 0;

  void OnFrame() override;
};
