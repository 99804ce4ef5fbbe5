// Suggests a song that a video unlocks, as a challenge from a player of that song's ranking.
#pragma once

#include "framework/GUI.h"
#include "profile/social/CloudRecords.h"
#include "screens/views/SongsForVideo.h"

class UISongSuggest : public GUIBase {
 public:
  using Ranking = std::vector<ParseVumo::RankProfile>;

  /// The challenge, and the challenger's rank.
  Ref<Label> title2, rank;
  SongCard card;
  SongRecord nextAdSong;

  /// Closes at once when no song qualifies.
  bool Show(const GUIParams& parameters) override;
  void OnBackKeyAndroid() override { Hide({}); }
  /// Ends the wait for the backend. The last player but one is the challenger; without one, this closes.
  void ShowRanking(const Ranking& ranking);

  void OnClickAccept();
  void OnClickClose() { Hide({}); }
  void onCompleteVideoFailed() { Hide({}); }

 private:
  bool awaitsRanking_ = false;
};

using UISongSuggestHandler = HandlerOf<UISongSuggest>;
