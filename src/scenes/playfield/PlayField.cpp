/*
 * Builds the whole play field under one root object and wires its parts together by reference. The
 * order of the wiring matters: later builders read fields that earlier steps have filled in, so
 * the character comes before the camera and the camera before the spawner. The gameplay, the
 * spawner, the level generator and the level manager end up sharing the same player, character and
 * camera. Drawing is confined to one layer, which the camera built here is masked to.
 */
#include "scenes/playfield/PlayField.h"

#include "engine/motion/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Trigger.h"
#include "gameplay/level/LevelGenerator.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/play/CameraPlacers.h"
#include "gameplay/play/CameraShakeControl.h"
#include "gameplay/play/CamerasController.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/DeadLine.h"
#include "gameplay/play/Gameplay.h"
#include "gameplay/play/PlatformController.h"
#include "gameplay/play/Player.h"
#include "gameplay/play/UnseenSegments.h"
#include "profile/economy/UIShopAP.h"
#include "scenes/playfield/CatchFeedback.h"
#include "scenes/playfield/FieldFraming.h"
#include "scenes/playfield/FieldLayout.h"
#include "scenes/playfield/FieldPieces.h"
#include "scenes/playfield/FieldScenery.h"
#include "scenes/playfield/TrackPieces.h"
#include "themes/DinoSkinRandomizer.h"

namespace field {
namespace {

/// The densest song's segments in the air, and those that are still bursting.
constexpr int kPoolSize = 48;
constexpr float kCameraDepth = 10;

// Puts the camera's clips on the mount. The entrance moves only Y and the shake only X, so neither
// writes over the other's channel. Both end at 0, which leaves the mount where it was.
void AddShaking(SceneObject& mount, Gameplay& gameplay) {
  using Channel = AnimationClip::Channel;
  AnimationClip entrance, shake;
  // Starts 0.45 up and settles in 0.7 seconds. That offset, like the shake's 0.14, is less than
  // the margin of 0.5 that Scenery::Seen adds around the view.
  entrance.Drive("", Channel::Y, {{0, 0.45f}, {0.7f, 0, Ease::OutCubic}});
  shake.Drive("", Channel::X,
              {{0, 0}, {0.04f, 0.14f}, {0.1f, -0.11f}, {0.17f, 0.07f}, {0.24f, -0.03f}, {0.3f, 0}});

  auto& clips = mount.Add<AnimationPlayer>();
  clips.AddClip(CameraShakeControl::kStartClip, entrance);
  clips.AddClip(CameraShakeControl::kShakeClip, shake);
  // The same entrance under a second name, for the shop.
  clips.AddClip(UIShopAP::kCameraClip, entrance);
  mount.Add<CameraShakeControl>().anim = clips;
  gameplay.onLevelStarted.Connect(
      clips, [&clips](const LevelAsset&) { clips.Play(CameraShakeControl::kStartClip); });
}

// Following, shaking and framing each move an object of their own.
Camera& BuildCamera(SceneObject& root, Gameplay& gameplay) {
  SceneObject& rig = root.AddChild("CameraRig");
  // The distance from the field has to sit on a parent of the camera, since FieldFraming writes a
  // local z of 0 to the camera's own object in every late frame.
  rig.SetLocalPosition({0, 0, -10});
  rig.Add<CamFollow>().player = gameplay.player;
  SceneObject& mount = rig.AddChild("CameraMount");
  AddShaking(mount, gameplay);

  auto& camera = mount.AddChild("PlayCamera").Add<Camera>();
  camera.depth = kCameraDepth;
  // One bit for each layer. A drawable that is not on kLayer stays unseen here, which is why
  // PlaceDrawable sets the layer itself.
  camera.layerMask = 1U << kLayer;
  // Needs the player and its character to be set on the gameplay already.
  camera.Object().Add<FieldFraming>(camera, *gameplay.player->mainCharater);
  return camera;
}

DeadLine& BuildDeadLine(SceneObject& line) {
  constexpr float kThickness = 1;
  // Wide enough for a chart's notes outside the five lanes.
  line.Add<Trigger>(Vec3(1000, kThickness, 1));
  // The centre comes to -1.75 and the top edge to -1.25. A segment reaches 0.25 below its middle,
  // so it touches the line just as its middle has fallen by kMissDepth.
  line.SetLocalPosition({0, -kMissDepth - (kPiece + kThickness) / 2, 0});
  return line.Add<DeadLine>();
}

// Reads the player's camera, which must be set before this is called.
PlatformController& BuildSpawner(SceneObject& root, Player& player, ParticleSystem& crumbs) {
  auto& platform = root.Add<PlatformController>();
  // The builder keeps a reference to the crumbs, so all segments burst through that one system
  // instead of carrying their own.
  platform.ballTemplate = {"Segment",
                           [crumbs = Ref(crumbs)](SceneObject& segment) { BuildSegment(segment, *crumbs); }};
  platform.player = player;
  platform.gameCamera = player.gameCamera;
  // The head's catch zone runs from the rounding room above the catch height to this far below it.
  platform.catchDepth = kLateCatchDepth - kRoundingRoom;
  // The pool is made from the template, so the template has to be filled in before this.
  root.Add<Pool>(platform.ballTemplate, kPoolSize);
  root.Add<UnseenSegments>();
  return platform;
}

}  // namespace
}  // namespace field

void BuildPlayField(Scene& scene) {
  using namespace field;
  scene.RegisterTemplate(kStartBlockTemplate, {kStartBlockTemplate, BuildStartBlock});
  scene.RegisterTemplate(kObstacleTemplate, {kObstacleTemplate, BuildObstacle});

  SceneObject& root = scene.AddObject("PlayField");
  auto& gameplay = root.Add<Gameplay>();
  auto& player = root.AddChild("Player").Add<Player>();
  Character& character = BuildCharacter(player.Object().AddChild("Character"));
  // BuildCamera reaches the character through gameplay.player, so this and the next line must come
  // before it.
  player.mainCharater = character;
  gameplay.player = player;
  Camera& camera = BuildCamera(root, gameplay);
  // BuildSpawner copies this reference into the platform.
  player.gameCamera = camera;
  ParticleSystem& crumbs = BuildSegmentCrumbs(root.AddChild("Crumbs"));
  gameplay.platform = BuildSpawner(root.AddChild("Segments"), player, crumbs);
  gameplay.deadLine = BuildDeadLine(root.AddChild("DeadLine"));

  // Both take the camera and the character when they are made, so they come after these. The order
  // constants put the lanes behind the ground.
  AddDrawable<LaneGuides>(root, "Lanes", kGuides, camera, character);
  AddDrawable<Ground>(root, "Ground", kGround, camera, character);
  root.AddChild("Feedback").Add<CatchFeedback>(gameplay);

  auto& generator = root.Add<LevelGenerator>();
  generator.levelAssets = LevelGenerator::PackedLevels();
  // Taken from the gameplay, so the generator works with the very spawner that was built above.
  generator.platform = gameplay.platform;
  gameplay.levelGenerator = generator;

  auto& levels = root.Add<LevelManager>();
  // The manager gets the generator directly as well as through the gameplay; both must be the same
  // one.
  levels.gameplay = gameplay;
  levels.levelGenerator = generator;
  levels.camController = root.Add<CamerasController>();
  levels.camController->mainCharacterCamera = camera;
  levels.dinoSkinRandomizer = root.Add<DinoSkinRandomizer>();
}
