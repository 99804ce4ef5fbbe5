// The cell that shows an artist, and the row of three on the artist page. A press opens the artist's songs.
#pragma once

#include "screens/discovery/UIDiscoveryItemBase.h"

class UIDiscoveryItemArtist : public UIDiscoveryItemBase {
 public:
  std::string refineNameOfSinger;
  SongList originalDataList;

  void SetData(SongRecord data, SongStartPlacement newPlacement) override;
  void OnClick() override;
};

/// The first song of each of a row's artists. The second and the third may be null.
struct Data3Artist {
  SongRecord songData1, songData2, songData3;
};

class UIDiscoveryArtist3PrefabItem : public Component {
 public:
  std::vector<Ref<UIDiscoveryItemArtist>> listItemArtist;

  void SetData(const Data3Artist& row);
};
