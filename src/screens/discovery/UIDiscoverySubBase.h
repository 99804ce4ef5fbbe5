// The base of the discovery screen's sections, and of those that are a shelf of songs or artists.
#pragma once

#include "engine/ui/ListView.h"
#include "screens/discovery/SongQueries.h"
#include "screens/discovery/SongStartPlacement.h"

class UIDiscovery;

/// The discovery lists keep more cells ready ahead than other lists do, and allow a card's length to a cell
/// that has none of its own.
constexpr ListSettings CopyDefaultInitParamDiscovery() {
  return {.recycleBefore = 200,
          .makeBefore = 100,
          .recycleAfter = 1600,
          .makeAfter = 1400,
          .snapSmoothing = 0.3f,
          .snapEndDistance = 0.01f,
          .snapStartSpeed = 145,
          .itemSize = 200};
}

class UIDiscoverySubBase : public Component {
 public:
  Ref<UIDiscovery> uIDiscovery;
  Ref<ListView> loopListView;
  /// Both may be absent: what shows until the section is filled, and what shows when it has nothing.
  Ref<SceneObject> loadingImg, emptyNote;
  bool isInit = false;
  SongList originalDataList;

  /// The title, and the id of its translation.
  virtual std::string MenuTitle() const { return {}; }
  virtual void Init() {}
  virtual void OnClick_SeeAll() {}
  virtual SceneObject* OnGetItemByIndex(ListView& /*list*/, int /*index*/) { return nullptr; }

  void LoadingImgSet(bool shown);

 protected:
  std::string LocalizedTitle() const;
  /// Sets the list view up when that has not been done.
  void SetItemCount(int count, bool resetPosition);
};

/// Shows `originalDataList` sideways, followed by a spacer.
class UIDiscoveryShelf : public UIDiscoverySubBase {
 public:
  static constexpr const char* kSongTemplate = "SongItemCommon";
  static constexpr const char* kArtistTemplate = "ItemView_Artist";
  static constexpr const char* kSpacerTemplate = "EndSpaceHorizontal";

  struct Kind {
    const char* title;
    const char* analyticsKey;
    SongStartPlacement placement;
    const char* cellTemplate = kSongTemplate;
  };

  explicit UIDiscoveryShelf(const Kind& kind) : kind_(kind) {}

  std::string MenuTitle() const override { return kind_.title; }
  void OnClick_SeeAll() override;
  SceneObject* OnGetItemByIndex(ListView& list, int index) override;

 protected:
  void ShowList(bool resetPosition);

  const Kind kind_;
};
