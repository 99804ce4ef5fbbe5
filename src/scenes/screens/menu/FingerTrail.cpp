/*
 * Draws a ribbon of fading dots behind a pen object on the main menu. TrailMainMenu gets the pen,
 * its holder and a camera. Late in each frame Ribbon reads the pen's position, adds dots along the
 * way it has gone and drops those that are too old. Drawing then sizes the dots by their age.
 */
#include "scenes/screens/menu/FingerTrail.h"

#include <deque>

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"
#include "screens/views/TrailMainMenu.h"

namespace {

/// A string of shrinking dots where `pen` has just been.
class Ribbon : public Graphic {
 public:
  explicit Ribbon(SceneObject& pen) : pen_(pen) { blocksTouches = false; }

  // Without this, the next stroke would be joined to the end of the last one by a line of dots.
  void OnDisable() override { dots_.clear(); }

  void OnLateFrame() override {
    const Vec2 to = Object().ToLocal(pen_->Position());
    const Vec2 from = dots_.empty() ? to : dots_.back().position;
    // A move of 20 gives two steps, so two dots 10 apart. A move under 8 gives none, but the last
    // dot stays the starting point, so slow moves add up until they reach 8. The first dot has no
    // way behind it and takes one step.
    const int steps = dots_.empty() ? 1 : int(glm::distance(from, to) / kSpacing);
    for (int step = 1; step <= steps; ++step)
      dots_.push_back({Lerp(from, to, float(step) / float(steps)), Time::Now()});
    while (dots_.size() > 1 && Age(dots_.front()) >= 1) dots_.pop_front();
  }

  void Draw(Painter& painter, Color tint) override {
    for (const Dot& dot : dots_) {
      // A dot of 0.15 seconds is half through its life and has a radius of 10. The newest dot is
      // kept beyond its lifetime as the starting point for the next move, so it has to be skipped
      // here.
      const float radius = kRadius * (1 - Age(dot));
      if (radius <= 0) continue;
      painter.DrawRounded({dot.position - radius, dot.position + radius}, Object().WorldMatrix(),
                          color * tint, {.radius = radius});
    }
  }

 private:
  static constexpr float kRadius = 20, kSpacing = 8, kLifetime = 0.3f;

  struct Dot {
    Vec2 position;
    double time;
  };
  // Age counts in lifetimes, with 1 as the end. The times are subtracted as doubles before the
  // cast, which keeps short ages exact even when the clock is large.
  static float Age(const Dot& dot) { return float(Time::Now() - dot.time) / kLifetime; }

  Ref<SceneObject> pen_;
  std::deque<Dot> dots_;
};

/// Draws nothing: it only says that the world of widgets is the screen's pixels.
Camera& AddPixelCamera(UiRect& screen) {
  auto& camera = screen.Object().AddChild("UICamera").Add<Camera>();
  camera.SetEnabled(false);
  // The orthographic size is half the height in view: 960 for a screen 1920 pixels high. It is set
  // again on each resize.
  const auto fit = [&camera] { camera.orthographicSize = Device::Current().ScreenSize().y / 2; };
  screen.onResized.Connect(camera, fit);
  fit();
  return camera;
}

}  // namespace

void BuildFingerTrail(SceneObject& parent) {
  auto& trail = parent.Add<TrailMainMenu>();
  trail.UICamera = AddPixelCamera(RectOf(parent));
  trail.trailHolder = AddRect(parent, "Trail").Stretch().Object();
  trail.trails = trail.trailHolder->AddChild("Pen");
  trail.trailHolder->Add<Ribbon>(*trail.trails);
  // The ribbon sits on the holder and the pen below it, so switching the holder on or off covers
  // both.
  trail.trailHolder->SetActive(false);
}

REGISTER_COMPONENT(Ribbon);
