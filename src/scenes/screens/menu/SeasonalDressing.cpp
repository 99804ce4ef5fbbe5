/*
 * Sets up two groups of three blank images around the animal, one group for each season's unit.
 * AddPlaces makes the images, the unit on the same object collects them, and then it is given a
 * picture array in the order in which the images were added. The Halloween object also gets a
 * small component that refreshes its unit whenever the object is enabled.
 */
#include "scenes/screens/menu/SeasonalDressing.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "themes/seasons/HalloweenEventUnit.h"
#include "themes/seasons/XmasEventUnit.h"

namespace {

/// A Halloween unit waits to be asked.
class RefreshWhenShown : public Component {
 public:
  void OnEnable() override { Object().Get<HalloweenEventUnit>()->Refresh(); }
};

/// Blank images: a string along the top, then an ornament on either side of the animal's feet.
SceneObject& AddPlaces(SceneObject& area, std::string name, Vec2 ornamentSize, float ornamentX) {
  SceneObject& places = AddRect(area, std::move(name)).Stretch().Object();
  const auto add = [&](const char* placeName) -> UiRect& {
    auto& image = AddRect(places, placeName).Object().Add<Image>(Sprite());
    image.blocksTouches = false;
    return image.Box();
  };
  add("String").Place(anchor::kTop, {0, 60}, {1080, 110});
  add("Left").Place(anchor::kBottom, {-ornamentX, 10}, ornamentSize);
  add("Right").Place(anchor::kBottom, {ornamentX, 10}, ornamentSize * 0.8f);
  return places;
}

// The order has to match AddPlaces: string, left, right. The ornament is listed twice, once for
// each side.
std::vector<Sprite> Pictures(std::string_view string, std::string_view ornament) {
  return {Sprite::Load(string), Sprite::Load(ornament), Sprite::Load(ornament)};
}

}  // namespace

void AddSeasonalDressing(SceneObject& area) {
  auto& christmas = AddPlaces(area, "Christmas", {204, 340}, 400).Add<XmasEventUnit>();
  christmas.CollectImages();
  christmas.sprArrayXMas = Pictures("art/seasons/garland", "art/stages/fir");

  auto& halloween = AddPlaces(area, "Halloween", {190, 168}, 370).Add<HalloweenEventUnit>();
  halloween.CollectImages();
  halloween.sprArrayHalloween = Pictures("art/seasons/bunting", "art/stages/pumpkin");
  // Added after the unit, because its OnEnable looks that unit up on the same object and uses it
  // unchecked.
  halloween.Object().Add<RefreshWhenShown>();
}

REGISTER_COMPONENT(RefreshWhenShown);
