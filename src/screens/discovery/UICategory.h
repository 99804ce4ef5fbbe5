// Every song of a collection in one list, opened at the song played last. The screen has no number: its
// handler is found by its type.
#pragma once

#include "engine/core/Event.h"
#include "framework/GUI.h"
#include "screens/discovery/SongQueries.h"

class Label;
class SongDataCollection;
class SongListUI;
class Toggle;

class UICategory : public GUIBase {
 public:
  /// Holds the list view and the songs shown.
  Ref<SongListUI> songList;
  Ref<Label> lastSongNameText;
  Ref<Toggle> toggleAll;
  SongList originalSongDataList;
  std::int64_t lastSongID = -1;
  std::string lastSongName;

  /// Parameter 0 is the collection, as a shared pointer; without it the list stays.
  bool Show(const GUIParams& parameters) override;

  void OnToggleChanged_All(bool on) { Filter(on, false); }
  void OnToggleChanged_Favourite(bool on) { Filter(on, true); }
  // Songs carry no such marks.
  void OnToggleChanged_Hot(bool /*on*/) {}
  void OnToggleChanged_New(bool /*on*/) {}

  void UpdateSongList();
  void ScrollToLastSong();
  void OpenSetting() {}

 private:
  void GenerateItem(const SongDataCollection& songs);
  void NameLastSong();
  void Filter(bool apply, bool favouritesOnly);

  bool favouritesOnly_ = false;
};

class UICategoryHandler : public GUIHandlerBase {
 public:
  bool Show(const std::shared_ptr<SongDataCollection>& songs) { return GUIHandlerBase::Show({songs}); }
  bool Show(const GUIParams& parameters) override;
};
