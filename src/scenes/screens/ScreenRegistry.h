// Gives each screen its handler, its canvas and its way of moving in and out.
#pragma once

#include "framework/GUI.h"

enum class ScreenMotion { None, Fade, FadeOutOnly };

struct ScreenLook {
  /// Of the canvas. No two screens that take the back key share one.
  int order = 0;
  ScreenMotion motion = ScreenMotion::Fade;
  /// While the screen is shown, none below it gets the back key.
  bool takesBackKey = true;
  GUIHideAction hideAction = GUIHideAction::Disable;
};

class ScreenRegistry {
 public:
  /// For a screen whose handler is found by its type.
  static constexpr int kNoNumber = -1;

  explicit ScreenRegistry(GUIManager& manager) : manager_(manager) {}

  /// The template's builder gets a root that is a canvas already, and adds the view to it.
  template <class Handler>
  Handler& Add(int number, const Template& screen, const ScreenLook& look) {
    auto& handler = manager_.Object().AddChild(screen.name + "Handler").Add<Handler>();
    SetUp(handler, number, screen, look);
    return handler;
  }

 private:
  void SetUp(GUIHandlerBase& handler, int number, const Template& screen, const ScreenLook& look);

  GUIManager& manager_;
};
