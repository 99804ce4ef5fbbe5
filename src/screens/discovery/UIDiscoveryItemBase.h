// The base of the cells of the discovery lists. A cell shows one song or one artist; a template may leave out
// the parts that it has no use for.
#pragma once

#include "engine/scene/Component.h"
#include "screens/discovery/SongQueries.h"
#include "screens/discovery/SongStartPlacement.h"

class AnimationPlayer;
class Image;
class Label;
class ListView;
class StarGroup;

class UIDiscoveryItemBase : public Component {
 public:
  /// The clip of `anim` that plays whenever the cell is enabled.
  static constexpr const char* kAppearClip = "Appear";

  /// For a cell provider: a cell of that template showing the song at that index; none outside the list.
  static SceneObject* NewCell(ListView& list, std::string_view templateName, const SongList& songs, int index,
                              SongStartPlacement placement);

  /// Of an artist cell: that artist's first song.
  SongRecord songData;
  SongStartPlacement placement = SongStartPlacement::songlist;

  Ref<Image> singerAvatar_img;
  Ref<Label> singerName_text, songName_text, coinPrice_text;
  Ref<StarGroup> starGroup;
  Ref<Image> play_img, ads_img, coin_img;
  Ref<AnimationPlayer> anim;

  virtual void SetData(SongRecord data, SongStartPlacement newPlacement);
  virtual void OnClick() {}
  virtual void OnClickWithString(const std::string& /*value*/) {}
  virtual void OnClickWithInt(int /*value*/) {}
  virtual void OnClick_PLay() { OnPlayClick(); }

  void Set_AvatarSinger(std::string_view singer, std::int64_t songID);
  void Set_UnlockType(bool unlocked, int unlockType, int price);
  void Set_Star(int count);
  void Set_SingerName(std::string_view singer);
  void Set_SingerNameRefine(std::string_view singer);
  void Set_SongName(std::string_view name);

  // The cell hands its song to the SongStarter, and may be reused at once.
  void OnPlayClick();
  void OnUnlockCoinClick();
  void OnUnlockAdsClick();
  void MinusDiamond(int /*amount*/) {}

  void OnEnable() override;
};

class UIDiscoveryItemGenre : public UIDiscoveryItemBase {};
