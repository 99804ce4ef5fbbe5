/*
 * Puts the song starter and the singers' pictures on one object, loading the whole picture folder
 * up front and one further sprite as nullAvartarSprite.
 */
#include "scenes/DiscoveryRig.h"

#include "engine/device/Resources.h"
#include "screens/discovery/ResourceControl.h"
#include "screens/discovery/SongStarter.h"

void BuildDiscoveryServices(Scene& scene) {
  SceneObject& object = scene.AddObject("Discovery");
  object.Add<SongStarter>();
  auto& avatars = object.Add<ResourceControl>();
  for (const std::string& path : Resources::List("art/artists")) {
    avatars.ListAvatarSingerSprite.push_back(Sprite::Load(path));
  }
  avatars.nullAvartarSprite = Sprite::Load("art/artists/UnknowSinger1.svg");
}
