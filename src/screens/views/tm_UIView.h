// One of the views that the main menu pages between.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

class tm_UIView : public Component {
 public:
  Event<> m_OnEnter, m_OnExit;

  void Enter() {
    Object().SetActive(true);
    m_OnEnter.Raise();
  }
  void Exit() {
    m_OnExit.Raise();
    Object().SetActive(false);
  }
};
