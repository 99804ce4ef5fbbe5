// The three pages that open over the discovery screen's sections. Each is switched off until it is shown.
#pragma once

#include "screens/discovery/UIDiscoveryItemArtist.h"

class Label;
class UiRect;

/// A list of song rows.
class SongListUI : public Component {
 public:
  Ref<ListView> loopListView;
  /// Shown while there are no songs; may be absent.
  Ref<SceneObject> emptyNote;
  SongList songDataList;
  SongStartPlacement _songStartPlacement = SongStartPlacement::discover;

  void Init(SongList songs, SongStartPlacement placement);
  /// Starts again at the first song.
  void UpdateSongListUI(SongList songs);
  SceneObject* OnGetItemByIndex(ListView& list, int index);
};

class UIDiscoveryPage : public Component {
 public:
  Ref<Label> textTitle;
  /// The analytics key that the next closing sends, unless it is empty.
  std::string backEvent;

  void SetStringBackEvent(std::string key) { backEvent = std::move(key); }
  void Close();

 protected:
  void Open(std::string_view title);
};

class UIDiscoverySongList : public UIDiscoveryPage {
 public:
  Ref<SongListUI> songListUI;

  void Show(std::string_view title, SongList songs, SongStartPlacement placement);
};

class UIDiscoveryArtistScreen : public UIDiscoveryPage {
 public:
  static constexpr const char* kRowTemplate = "DAS_Artist3ItemView";

  Ref<ListView> loopListView3Artist;
  std::vector<Data3Artist> listData3Artist;

  void Show(const SongList& artists, std::string_view title);
  void Init(const SongList& artists);
  SceneObject* OnGetItemByIndex(ListView& list, int index);
};

class UIDiscoveryGenresScreen : public UIDiscoveryPage {
 public:
  /// Of the genre pressed last.
  SongList originalDataList;
  Ref<UiRect> rectContent;

  void Show(std::string_view title) { Open(title); }
  void OnClick_GenreButton(std::string_view genreType);
  void OnClick_Close() { Close(); }

  void OnEnable() override;
};
