// The song-browsing screen: a stack of sections, a search panel, and three pages that open over them.
// After its first show, the bottom bar switches its object on and off.
#pragma once

#include "framework/GUI.h"
#include "screens/discovery/SongQueries.h"
#include "screens/discovery/SongStartPlacement.h"

class TextField;
class UIDiscoveryArtistScreen;
class UIDiscoveryGenresScreen;
class UIDiscoverySongList;
class UIDiscoverySubBase;

class UIDiscovery : public GUIBase {
 public:
  static constexpr const char* kSearchOpenClip = "DiscovertSearchOpen";
  static constexpr const char* kSearchCloseClip = "DiscovertSearchClose";

  /// Null before the screen's first show.
  static UIDiscovery* Find();

  /// In the order in which they are started.
  std::vector<Ref<UIDiscoverySubBase>> subList;
  Ref<UIDiscoverySongList> discoverySongList;
  Ref<UIDiscoveryArtistScreen> uiDiscoveryArtistScreen;
  Ref<::UIDiscoveryGenresScreen> UIDiscoveryGenresScreen;
  /// The two search clips switch it on and off.
  Ref<SceneObject> searchPanel;
  Ref<TextField> searchInput;

  bool Show(const GUIParams& parameters) override;
  void OnBackKeyAndroid() override;

  void OnClick_Search_Open();
  void OnClick_Search_Close();
  void FocusInputSearch();
  void OnClick_AllSongs();

  /// `backEvent` is the analytics key that the page sends when it closes.
  void OpenSongList(std::string_view title, SongList songs, SongStartPlacement placement,
                    std::string backEvent);
  /// Opens the list of the songs whose genre contains the text, and returns them. With none, nothing opens.
  SongList OpenGenre(std::string_view genreType);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine StartSections();

  bool isSearchOpen_ = false;
};

using UIDiscoveryHandler = HandlerOf<UIDiscovery>;

/// An empty screen without a number.
class UIExplore : public GUIBase {};
using UIExploreHandler = HandlerOf<UIExplore>;
