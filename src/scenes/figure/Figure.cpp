/*
 * Assembles the animated figure, with its skins and blades as children that start hidden.
 * BuildFigure sets up the movements of the whole figure, then the skins, and then a blade holder
 * for each hand, which Grip moves along with the hand of the skin on show. DressAsEquipped is a
 * separate, later step that has the changers put on a skin and blades, so it needs a figure that
 * BuildFigure has completed.
 */
#include "scenes/figure/Figure.h"

#include "engine/device/Resources.h"
#include "engine/motion/AnimationPlayer.h"
#include "gameplay/play/Player.h"
#include "profile/economy/ShopItems.h"
#include "profile/economy/figure/FigureParts.h"
#include "profile/economy/figure/MCAnimatorEvent.h"
#include "profile/economy/figure/MCSkinChanger.h"
#include "profile/economy/figure/MCWeaponChanger.h"
#include "scenes/figure/FigureLook.h"
#include "scenes/figure/FigureMoves.h"

using figure_parts::Side;

namespace {

constexpr const char* kFallbackModel = "Saber";

/// Every skin has its own bones, so a blade holder follows the hand of whichever is shown.
class Grip : public Component {
 public:
  Grip(SceneObject& skins, Side side) : skins_(skins), side_(side) {}

  // Copies the hand's position and rotation instead of hanging the holder on a bone, so one holder
  // serves all the skins. If no active skin has such a hand, the holder stays where it was.
  void OnLateFrame() override {
    for (const auto& skin : skins_->Children()) {
      const SceneObject* hand = skin->IsActive() ? figure_parts::SwordHand(*skin, side_) : nullptr;
      if (!hand) continue;
      Object().SetPosition(hand->Position());
      Object().SetRotation(hand->Rotation());
    }
  }

 private:
  Ref<SceneObject> skins_;
  Side side_;
};

/// A newer table may name items that this version of the game cannot show.
std::vector<std::string> ModelNames(bool ofBlades) {
  std::vector<std::string> names;
  for (const ShopData& item : shop_items::InDisplayOrder()) {
    if (shop_items::IsBlade(item) != ofBlades) continue;
    // An item shown as "Saber" needs art/figure/Saber.json. Without that file it gets no object on
    // the figure.
    if (Resources::Find("art/figure/" + item.DisplayName + ".json")) names.push_back(item.DisplayName);
  }
  return names;
}

SceneObject& AddHidden(SceneObject& parent, const std::string& name) {
  SceneObject& child = parent.AddChild(name);
  child.SetActive(false);
  return child;
}

SceneObject& AddSkins(SceneObject& root) {
  SceneObject& skins = root.AddChild("Skins");
  // Built once, as the skins all use the same clip.
  const AnimationClip dance = figure_moves::Dance();
  for (const std::string& name : ModelNames(false)) {
    SceneObject& skin = AddHidden(skins, name);
    skin.tag = figure_parts::kSkinTag;
    figure_moves::AddSkeleton(skin);
    skin.Add<FigureLook>(name);
    auto& animator = skin.Add<AnimationPlayer>();
    animator.AddClip("Dance", dance);
    animator.restingClip = "Dance";
  }
  skins.Add<MCSkinChanger>();
  return skins;
}

SceneObject& AddBladeHolder(SceneObject& skins, Side side, const std::shared_ptr<Material>& halo) {
  const bool left = side == Side::Left;
  // The holder goes beside the skins. Inside that object, Grip would go through it as if it were a
  // skin.
  SceneObject& holder = skins.Parent()->AddChild(left ? "LeftHolder" : "RightHolder");
  holder.Add<Grip>(skins, side);
  const auto add = [&](const std::string& name, const std::string& model) {
    SceneObject& blade = AddHidden(holder, name);
    // A scale of -1 along x mirrors the model for the right hand, so both hands share one model
    // file.
    blade.SetLocalScale({left ? 1 : -1, 1, 1});
    blade.Add<FigureLook>(model, halo);
  };
  for (const std::string& name : ModelNames(true)) add(name, name);
  // Added whatever the table holds, so a holder has at least this blade. If the table lists
  // "Saber" too, the model is there twice under different names.
  add(left ? figure_parts::kLeftFallback : figure_parts::kRightFallback, kFallbackModel);
  return holder;
}

}  // namespace

void BuildFigure(SceneObject& root, const std::shared_ptr<Material>& halo) {
  auto& animator = root.Add<AnimationPlayer>();
  animator.AddClip("Sway", figure_moves::Sway());
  animator.AddClip("Tornado", figure_moves::Tornado());
  animator.AddTrigger(MCWeaponChanger::kPickedTrigger, "Tornado");
  animator.restingClip = "Sway";

  SceneObject& skins = AddSkins(root);
  auto& blades = root.Add<MCWeaponChanger>();
  auto& cues = root.Add<MCAnimatorEvent>();
  // The chained assignment calls AddBladeHolder once, so both components point to the same holder.
  cues.weaponPlaceholder_L = blades.weaponPlaceholder_L = AddBladeHolder(skins, Side::Left, halo);
  cues.weaponPlaceholder_R = blades.weaponPlaceholder_R = AddBladeHolder(skins, Side::Right, halo);
  // Looked up once, at this moment; a player added to the scene later is not picked up here.
  cues.playerControl = Scene::Current().FindFirst<Player>();
}

void DressAsEquipped(SceneObject& figure) {
  // The skin changer sits on the Skins child, so it is searched for below the figure; the other
  // two components are on the figure itself.
  figure.GetInChildren<MCSkinChanger>()->ChangeSkin();
  figure.Get<MCWeaponChanger>()->SetWeaponSkin();
  auto& cues = *figure.Get<MCAnimatorEvent>();
  cues.AssignTrailRenderer();
  // Comes after the trails are assigned, so that there is something to turn off and the figure
  // starts without them.
  cues.Trail_OFF();
}

REGISTER_COMPONENT(Grip);
