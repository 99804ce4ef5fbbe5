// What a blade's trail draws as the shop's figure turns with a newly chosen blade.

#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "profile/economy/figure/MCWeaponChanger.h"
#include "support/game/GameTest.h"

namespace {

using BladeTrailTest = GameTest;

/// Where two shots of the same screen differ.
std::vector<bool> Changed(const Picture& a, const Picture& b) {
  std::vector<bool> mask;
  for (int y = 0; y < a.size.y; ++y) {
    for (int x = 0; x < a.size.x; ++x) {
      const Color p = a.At(x, y), q = b.At(x, y);
      mask.push_back(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.05f);
    }
  }
  return mask;
}

/// Adds the mask, widened by `reach` pixels, to `into`.
void AddWidened(const std::vector<bool>& mask, glm::ivec2 size, int reach, std::vector<bool>& into) {
  for (int i = 0; i < size.x * size.y; ++i) {
    if (!mask[std::size_t(i)]) continue;
    for (int y = std::max(i / size.x - reach, 0); y <= std::min(i / size.x + reach, size.y - 1); ++y) {
      for (int x = std::max(i % size.x - reach, 0); x <= std::min(i % size.x + reach, size.x - 1); ++x)
        into[std::size_t(y * size.x + x)] = true;
    }
  }
}

TEST_F(BladeTrailTest, AsTheTurnBeginsEachTrailCoversOnlyWhereItsBladeHasBeen) {
  // In the turn's first frames each blade moves mostly along the line of sight, by less than its own width a
  // frame, so that its shots together cover all that it sweeps.
  constexpr int kFrames = 8, kEdge = 2;
  const glm::ivec2 size = options.device.screenSize = {384, 512};
  LaunchGame();
  Play("tap Shop\nwait 1.5\ntap Carrot");
  const auto& hands = *Scene::Current().FindFirst<MCWeaponChanger>();
  std::vector<std::vector<bool>> swept(2, std::vector<bool>(std::size_t(size.x * size.y)));
  int drawnAtLast = 0;
  for (int frame = 1; frame <= kFrames; ++frame) {
    Frames();
    const Picture shown = *Renderer::Current().Screenshot();
    int side = 0;
    for (const auto& hand : {hands.weaponPlaceholder_L, hands.weaponPlaceholder_R}) {
      SCOPED_TRACE(testing::Message() << "frame " << frame << (side ? ", right" : ", left"));
      auto& trail = *hand->GetInChildren<TrailRenderer>();
      const auto meshes = trail.Object().Parent()->GetAllInChildren<MeshRenderer>();
      for (MeshRenderer* mesh : meshes) mesh->SetEnabled(false);
      AddWidened(Changed(shown, *Renderer::Current().Screenshot()), size, kEdge, swept[std::size_t(side)]);
      for (MeshRenderer* mesh : meshes) mesh->SetEnabled(true);

      const Color shade = std::exchange(trail.color, colors::kClear);
      const std::vector<bool> drawn = Changed(shown, *Renderer::Current().Screenshot());
      trail.color = shade;
      int stray = 0;
      for (std::size_t i = 0; i < drawn.size(); ++i) stray += drawn[i] && !swept[std::size_t(side)][i];
      EXPECT_EQ(stray, 0);
      if (frame == kFrames) drawnAtLast += int(std::count(drawn.begin(), drawn.end(), true));
      ++side;
    }
  }
  EXPECT_GT(drawnAtLast, 0) << "the trails are drawn at all";
}

}  // namespace
