// The base of every screen's view: it sits on the screen's template and holds the screen's own behaviour.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/gui/GUIParams.h"

class AnimationPlayer;

namespace RUverevave::GUI {

class GUIHandlerBase;

/// Names the handler of a view that needs nothing of its own:  using UIPauseHandler = HandlerOf<UIPause>.
template <class View>
class HandlerOf;

class GUIBase : public Component {
 public:
  Ref<GUIHandlerBase> handler;
  Ref<AnimationPlayer> animController;
  bool isCheckScale = true;
  /// The view has begun its own hiding.
  bool selfHide = false;
  Event<> onBackKeyAndroid;

  /// A screen reads its parameters and then calls this one.
  virtual bool Show(const GUIParams& parameters);
  virtual void Hide(const GUIParams& parameters);
  virtual void OnBeginShowing() {}
  virtual void OnEndShowing() {}
  virtual void OnBeginHidding() {}
  virtual void OnEndHidding() {}
  virtual void OnBackKeyAndroid() {}

  void CheckScale();
  void AddActionToAllButton(const Action& action);

  /// Routes the back key; a screen with a frame step of its own calls this one too.
  void OnFrame() override;
};

/// The settings of the screen generator.
struct CloneScript : Component {
  std::string newName, newPath = "Scripts/GUI";
};

}  // namespace RUverevave::GUI

using RUverevave::GUI::GUIBase;
using RUverevave::GUI::HandlerOf;
