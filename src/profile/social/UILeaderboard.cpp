/*
 * Shows one song's ranking and switches between all players and friends, or shows the login
 * section to a player who is signed out. Show settles the song and calls Init, which asks for the
 * friend list and opens the global tab; OnToggle then starts a single routine that queries, waits
 * and fills the list. That routine, the rows and the loading overlay are shared by both tabs, so a
 * switch stops the old query and clears its rows before the new one begins.
 */
#include "profile/social/UILeaderboard.h"

#include <algorithm>

#include "catalogue/download/DownloadFileUtil.h"
#include "catalogue/tables/SongDataCollection.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Toggle.h"
#include "framework/GUI.h"
#include "framework/MessageBus.h"
#include "framework/config/ConfigManager.h"
#include "framework/startup/GSystem.h"
#include "profile/social/FriendItemController.h"
#include "profile/social/ParseServer.h"
#include "profile/social/SocialNetworkManager.h"
#include "screens/core/UIDialogPopup.h"
#include "services/analytics/GameAnalyticEvents.h"

using namespace Quendral::Utils;
using ParseVumo::RankProfile;

namespace {

constexpr int kSeparatorIndex = 10;
constexpr int kRowsAbovePlayer = 3;

void HideOverlay() { GUIManager::instance()->HideGUI(GUIName::GUI_UILoadingOverlayHandler); }

}  // namespace

bool UILeaderboard::Show(const GUIParams& parameters) {
  const auto songs = ConfigManager::Instance()->GetConfig<SongDataCollection>();
  songID = parameters.Get<std::int64_t>(0, -1);
  // Settled before Init, since the queries and PlayerScore both read songID. Without a catalogue a
  // negative id stays as it is and the name is empty.
  if (const auto first = songs ? songs->GetSongFirstSongData() : nullptr; first && songID < 0)
    songID = first->ID;
  songNameText->SetText(songs ? songs->GetSongNameByID(songID) : "");
  // Without this parameter the value of the previous opening is kept.
  if (const float* percent = parameters.Find<float>(1)) percentComplete = *percent;

  const bool signedIn = ParseServer::IsLoggedIn();
  ShowSection(signedIn);
  if (signedIn) Init();
  GameAnalyticEvents::LogLeaderboardOpen(songID, PlayerScore(), percentComplete,
                                         signedIn ? "linked" : "notlink");
  return GUIBase::Show(parameters);
}

void UILeaderboard::Hide(const GUIParams& parameters) {
  // Nobody else would take down the overlay of a query that is stopped.
  if (currentRoutine_.IsRunning()) HideOverlay();
  StopAllRoutines();
  GUIBase::Hide(parameters);
}

void UILeaderboard::ButtonHide() {
  // Takes the overlay down whether or not a query is running; Hide does so only for a running one.
  HideOverlay();
  Hide({});
}

void UILeaderboard::ShowSection(bool signedIn) {
  loginSection->SetActive(!signedIn);
  rankSection->SetActive(signedIn);
}

void UILeaderboard::OnClick_LoginButton() {
  ParseServer::Instance()->Login(Bind(*this, &UILeaderboard::OnLoginCallBack), nullptr,
                                 LoginPlatform::SocialNetwork);
}

void UILeaderboard::OnLoginCallBack(int code) {
  ShowSection(ParseServer::IsSignedIn(code));
  if (!ParseServer::IsSignedIn(code)) return;
  toggleFriends->SetInteractable(true);
  MessageBus::Annouce(Message(MessageBusType::USER_FB_LOGIN, true));
  Init();
}

void UILeaderboard::Init() {
  // The friend list is on its way from now on, so a friends tab left open would always find it missing.
  toggleFriends->SetOnSilently(false);
  toggleGlobal->SetOnSilently(true);
  SocialNetworkManager::Instance()->LoadFriends();
  // The handlers are called by hand. The global toggle is on, so it starts its query; the friends
  // toggle is off, so it merely becomes clickable and leaves that query running.
  OnToggleGlobal();
  OnToggleFriends();
}

void UILeaderboard::OnToggle(Toggle& toggle, Tab tab) {
  if (!ParseServer::IsLoggedIn()) return;
  // The open tab cannot be clicked again, so it can only be left by choosing the other one.
  toggle.SetInteractable(!toggle.IsOn());
  if (!toggle.IsOn()) return;
  // Stopped before the rows are cleared, so that the old query cannot fill the list again under
  // the new tab.
  currentRoutine_.Stop();
  DownloadFileUtil::Instance()->StopAllRoutines();
  ClearRows();
  currentRoutine_ = StartRoutine(tab == Tab::Global ? GetGlobalSongRanking() : GetFriendSongRanking());
}

Routine UILeaderboard::GetGlobalSongRanking() { return FetchRanking(Tab::Global); }

Routine UILeaderboard::GetFriendSongRanking() {
  if (SocialNetworkManager::Instance()->HasFriends()) {
    co_await FetchRanking(Tab::Friends);
    co_return;
  }
  Log::Error("there is no friend list");
  // A global query stopped by the tab switch may have left the overlay up, and this path never
  // reaches the FetchRanking that would take it down.
  HideOverlay();
  emptyNotice->SetActive(true);
  UIDialogPopup::Tell("No_friend_found", "No friends play this song yet. Please invite them to play.");
}

Routine UILeaderboard::FetchRanking(Tab tab) {
  GUIManager::instance()->ShowGUI(GUIName::GUI_UILoadingOverlayHandler, {true});
  // Shared with the callback, because an answer may come after the deadline or after the routine
  // was stopped. It then writes into this holder and not into the panel.
  const auto rows = std::make_shared<std::optional<std::vector<RankProfile>>>();
  const auto onAnswer = [rows](const auto& result) { *rows = result.data; };
  if (tab == Tab::Global) {
    ParseServer::Instance()->GetSongRanking(songID, PlayerScore(), onAnswer);
  } else {
    // value() relies on GetFriendSongRanking having checked HasFriends first.
    ParseServer::Instance()->GetSongFriendRanking(
        songID, PlayerScore(), SocialNetworkManager::Instance()->Friends.value(), onAnswer);
  }
  // The wait needs its own end, since a request has no time-out and may never answer.
  const double deadline = Time::Now() + kCloudPatienceSeconds;
  co_await Until([&] { return rows->has_value() || Time::Now() >= deadline; });
  HideOverlay();

  // If no answer came in time, rankLists is still empty from ClearRows, so the notice appears in
  // that case too.
  if (rows->has_value()) rankLists = std::move(**rows);
  emptyNotice->SetActive(rankLists.empty());
  if (rankLists.empty()) co_return;
  InitLoopListView();
  LogSelection(tab);
}

void UILeaderboard::ClearRows() {
  rankLists.clear();
  emptyNotice->SetActive(false);
  // The first query runs before the list view has been initialised, and then there is no count to
  // reset.
  if (loopListView->IsInitialized()) loopListView->SetCount(0);
}

void UILeaderboard::InitLoopListView() {
  const int rows = int(rankLists.size());
  _selfIndexToScrollTo = -1;
  // The separator takes up one item: 10 rows give 10 items and no separator, while 11 rows give 12
  // items.
  loopListView->Init(rows > kSeparatorIndex ? rows + 1 : rows,
                     std::bind_front(&UILeaderboard::OnGetItemByIndex, this));
  loopListView->MoveTo(_selfIndexToScrollTo >= 0 ? _selfIndexToScrollTo - kRowsAbovePlayer : rows);
}

SceneObject* UILeaderboard::OnGetItemByIndex(ListView& list, int index) {
  if (index == kSeparatorIndex) return &list.NewCell(kSeparatorTemplate);
  // Items after the separator lie one behind their index: item 9 is row 9, item 10 is the
  // separator, and item 11 is row 10.
  const int rowIndex = index > kSeparatorIndex ? index - 1 : index;
  if (rowIndex < 0 || rowIndex >= std::ssize(rankLists)) return nullptr;
  if (FriendItemController::IsPlayer(rankLists[rowIndex])) _selfIndexToScrollTo = rowIndex;
  SceneObject& cell = list.NewCell(kRowTemplate);
  cell.Get<FriendItemController>()->SetData(rankLists[rowIndex], rowIndex);
  return &cell;
}

void UILeaderboard::LogSelection(Tab tab) {
  const bool isGlobal = tab == Tab::Global;
  // Sets the tab's flag and reads its old value in one step, so each tab is logged once in this
  // component's life. An empty ranking does not use that up, as FetchRanking returns earlier.
  if (std::exchange(isGlobal ? isEventGlobalFired : isEventFriendFired, true)) return;
  const auto own =
      std::ranges::find(rankLists, SocialNetworkManager::Instance()->UserID(), &RankProfile::facebook_id);
  const int rank = own == rankLists.end() ? -1 : own->rank;
  // The friend rank comes first and the global rank second, with -1 for the one that does not
  // apply. Rank 7 among friends is sent as 7, -1 and rank 7 among all as -1, 7.
  GameAnalyticEvents::LogLeaderboardSelect(songID, isGlobal ? -1 : rank, isGlobal ? rank : -1, PlayerScore(),
                                           percentComplete, isGlobal ? "all" : "friend");
}

int UILeaderboard::PlayerScore() const { return GSystem::instance()->userData->GetScoreFromSong(songID); }

REGISTER_COMPONENT(UILeaderboard);
REGISTER_COMPONENT(LeaderboardHandler);
REGISTER_COMPONENT(UILeaderboardHandler);
