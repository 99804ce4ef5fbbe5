// One song's ranking, among all players or among friends; a login prompt for a player who is signed out.
#pragma once

#include "framework/GUI.h"
#include "profile/social/CloudRecords.h"

class Label;
class ListView;
class Toggle;

class UILeaderboard : public GUIBase {
 public:
  static constexpr const char* kRowTemplate = "FriendItemView";
  /// Stands between the tenth row and the eleventh.
  static constexpr const char* kSeparatorTemplate = "Blade";

  std::int64_t songID = -1;
  std::vector<ParseVumo::RankProfile> rankLists;
  /// How far the player got in the song, for analytics.
  float percentComplete = -1;
  Ref<ListView> loopListView;
  Ref<Toggle> toggleGlobal, toggleFriends;
  Ref<SceneObject> loginSection, rankSection;
  Ref<Label> songNameText;
  /// Shown while the ranking has come and has no rows.
  Ref<SceneObject> emptyNotice;

  /// The song's id as an std::int64_t (none or negative: the catalogue's first song), and optionally
  /// `percentComplete`.
  bool Show(const GUIParams& parameters) override;
  void Hide(const GUIParams& parameters) override;
  void OnBackKeyAndroid() override { Hide({}); }
  void ButtonHide();

  void Init();
  void OnToggleGlobal() { OnToggle(*toggleGlobal, Tab::Global); }
  void OnToggleFriends() { OnToggle(*toggleFriends, Tab::Friends); }
  void OnClick_LoginButton();
  void OnSongFavouriteChanged() {}
  void OnLoginCallBack(int code);

 private:
  enum class Tab { Global, Friends };

  void ShowSection(bool signedIn);
  void OnToggle(Toggle& toggle, Tab tab);
  Routine GetGlobalSongRanking();
  Routine GetFriendSongRanking();
  Routine FetchRanking(Tab tab);
  void ClearRows();
  void InitLoopListView();
  SceneObject* OnGetItemByIndex(ListView& list, int index);
  void LogSelection(Tab tab);
  int PlayerScore() const;

  RoutineHandle currentRoutine_;
  bool isEventGlobalFired = false, isEventFriendFired = false;
  int _selfIndexToScrollTo = -1;
};

using UILeaderboardHandler = HandlerOf<UILeaderboard>;

struct LeaderboardHandler : Component {};
