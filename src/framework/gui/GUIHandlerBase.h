// Owns the life of one screen: makes it from its template, moves it in and out, and disables or destroys it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/motion/AnimationClip.h"
#include "engine/scene/Template.h"
#include "framework/gui/GUIBase.h"
#include "framework/gui/Pose.h"

class Camera;
class Canvas;

// A new handler starts at Invalid. IsShowed holds for Showed alone, so a screen that is Showing or
// Hiding does not count as shown and cannot hold the back key.
enum class GUIStatus { Invalid, Ready, Showing, Showed, Hiding, Hidden };
enum class GUIAnimationType { None, AnimationClip, Scripting };
enum class GUIAnimShowHide { Direct, MoveHorizontal, MoveVertical, RotateX, RotateY, RotateZ, Zoom };
enum class GUIHideAction { Disable, Destroy };

namespace RUverevave::GUI {

class GUIHandlerBase : public Component {
 public:
  Template guiTemplateObj;
  // When false, GUIManagerBase::IsGUIOnTop leaves this screen out of its search for the highest
  // one, so it can lie above another screen without keeping the back key from it.
  bool processBackKey = true;
  std::string guiName;
  Ref<Camera> guiCamera;
  GUIAnimationType guiAnimType = GUIAnimationType::None;
  GUIAnimShowHide showAnim = GUIAnimShowHide::Direct, hideAnim = GUIAnimShowHide::Direct;
  Curve showCurve, hideCurve;
  std::optional<AnimationClip> showAnimClip, hideAnimClip;
  GUIHideAction hideAction = GUIHideAction::Disable;

  GUIStatus status = GUIStatus::Invalid;
  Ref<SceneObject> guiObject;
  Ref<GUIBase> gui;
  Ref<Canvas> guiCanvas;
  Ref<SceneObject> rootGUI;
  Event<> onBeginShowing, onEndShowing, onBeginHidding, onEndHidding;

  virtual SceneObject* InitExc();
  virtual bool Show(const GUIParams& parameters);
  virtual void Hide(const GUIParams& parameters);

  /// Makes the screen when it is not there.
  bool Init();
  bool IsShowed() const { return status == GUIStatus::Showed; }
  template <class T>
  T* GetGUI() const {
    // Null both while there is no view and when the view is not a T, so callers must test the
    // result.
    return dynamic_cast<T*>(gui.Get());
  }

  void OnEnable() override;

 private:
  void WireView();
  std::vector<SceneObject*> Panels() const;
  Routine ShowRoutine(GUIParams parameters);
  Routine HideRoutine(GUIParams parameters);
  Routine Transition(GUIAnimShowHide kind, Curve curve, std::string clipName);
  Routine ScriptedTransition(GUIAnimShowHide kind, Curve curve);
  Routine DestroyRoutine();
  void StartTransition(GUIStatus newStatus, const GUIParams& parameters);

  RoutineHandle showingGUI, hiddingGUI, destroyingGUI;
  /// Of the canvas's children, as the template made them.
  std::vector<Pose> restingPoses_;
  int transitionCount_ = 0;
};

// Adds no members. View only makes each instantiation a type of its own, which lets the
// dynamic_cast in GUIManagerBase::FindHandler tell the handlers of different views apart.
template <class View>
class HandlerOf : public GUIHandlerBase {};

}  // namespace RUverevave::GUI

using RUverevave::GUI::GUIHandlerBase;
