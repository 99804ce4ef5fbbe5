// The search panel: the songs and artists that match what the player types, or else the recent searches.
#pragma once

#include "engine/motion/Tween.h"
#include "screens/discovery/SongSearchIndex.h"
#include "screens/discovery/UIDiscoverySubBase.h"

class TextField;

class UIDiscoverySearch : public UIDiscoverySubBase {
 public:
  static constexpr std::string_view kArtistHeader = "Text Artist", kSongHeader = "Text Song",
                                    kRecentHeader = "Text Recently Search", kArtistRow = "ArtistView";

  Ref<TextField> inputField;
  Ref<SceneObject> txt_noResultFound;
  SongList searchList_Song, searchList_Artist;
  /// False while the list shows the recent searches.
  bool isSearching = false;

  void Init() override;
  SceneObject* OnGetItemByIndex(ListView& list, int index) override;

  /// The field was edited: searches when the typing has paused.
  void OnEnd_Edit_Search();
  void DelaySearch();
  /// True when something was found, or the key is blank.
  bool OnEnd_Edit_Search(std::string_view searchKey);
  void SearchClear();
  void RecentlyList();

  void OnEnable() override { Init(); }
  void OnFrame() override;

 private:
  void ShowRows();

  SongSearchIndex index_;
  /// The templates of the rows above the songs.
  std::vector<std::string_view> leadingRows_;
  Tween pendingSearch_;
};
