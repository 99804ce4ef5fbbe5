// Developer panels, drawn with Dear ImGui above everything else. While nobody listens it does nothing.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Service.h"

class Painter;
class Texture;
struct ImGuiContext;

class DevOverlay : public Service<DevOverlay>, public Tracked {
 public:
  /// The panels' own units across the screen's shorter side, which makes controls as large as a fingertip.
  static constexpr float kUnitsAcross = 400;

  DevOverlay();
  ~DevOverlay();

  /// Raised once a frame, whether or not the frame is drawn. Listeners call ImGui; places count from the top
  /// left of ImGui::GetIO().DisplaySize.
  Event<> onPanels;

  /// The finger is on a panel, so nothing below should answer it.
  bool HasPointer() const { return hasPointer_; }
  /// A field is being typed in.
  bool HasKeyboard() const { return hasKeyboard_; }

  /// The engine's call, after the frame's input has been read.
  void Step();

 private:
  void CreateContext();
  void FeedInput() const;
  void Draw(Painter& painter) const;

  ImGuiContext* context_ = nullptr;
  std::shared_ptr<Texture> font_;
  float pixelsPerUnit_ = 1;
  bool isShown_ = false, hasPointer_ = false, hasKeyboard_ = false;
};
