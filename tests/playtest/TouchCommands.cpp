// tap, down, move, up, back and type. Each runs the frames in which the game sees it.

#include <fmt/format.h>

#include <algorithm>

#include "engine/device/Input.h"
#include "engine/ui/UiProbe.h"
#include "playtest/Commands.h"
#include "playtest/Fingers.h"

namespace {

Vec2 Point(const Arguments& arguments) { return {arguments.Number(0), arguments.Number(1)}; }

// The probe yields no touch point both for a covered button and for an absent one, so the list of
// visible names is searched to tell the two failures apart.
Vec2 PlaceOfButton(const std::string& name) {
  const auto point = ui_probe::TouchPoint(name);
  if (!point) {
    const bool visible = std::ranges::count(ui_probe::VisibleButtonNames(), name) > 0;
    throw PlaytestFailure(visible ? "that button is covered" : "no such button is visible");
  }
  return *point;
}

}  // namespace

void AddTouchCommands(Playtest& playtest) {
  const auto add = [&playtest](const char* name, void (*feed)(Input&, const Arguments&)) {
    // feed is copied because it is gone once add returns, while the playtest is held by reference
    // and has to outlive its commands.
    playtest.AddCommand(name, [&playtest, feed](const Arguments& arguments) {
      feed(Input::Current(), arguments);
      playtest.Frame();
    });
  };
  // The finger stays down until it is lifted by a command of its own, so a drag is spelled out as
  // down, move and up, with a frame after each.
  add("down", [](Input& input, const Arguments& arguments) { input.FingerDown(Point(arguments)); });
  add("move", [](Input& input, const Arguments& arguments) { input.FingerMove(Point(arguments)); });
  add("up", [](Input& input, const Arguments&) { input.FingerUp(); });
  add("type", [](Input& input, const Arguments& arguments) { input.Type(arguments.Rest()); });
  playtest.AddCommand("back", [&](const Arguments&) { PressBackKey(playtest); });
  playtest.AddCommand(
      "tap", [&](const Arguments& arguments) { TapAt(playtest, {PlaceOfButton(arguments.Rest())}); });
  playtest.AddCommand("where", [&](const Arguments& arguments) {
    // The conversion to whole numbers drops the fraction: 359.5 is printed as 359.
    const glm::ivec2 place = PlaceOfButton(arguments.Rest());
    playtest.Print(fmt::format("{} {}", place.x, place.y));
  });
}
