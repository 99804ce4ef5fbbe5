/*
 * Runs the song-browsing screen: it starts the sections one by one, plays the search panel's clips
 * and sends song lists to one shared page. Lists of a genre or an artist reach that page through
 * OpenSongList, which also sets what the page reports on closing. isSearchOpen_ keeps the intended
 * state of the panel while the screen is switched off, so that OnEnable can bring the panel back
 * to it.
 */
#include "screens/discovery/UIDiscovery.h"

#include "catalogue/tables/SongDataCollection.h"
#include "engine/motion/AnimationPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/ui/TextField.h"
#include "framework/GUI.h"
#include "framework/config/ConfigManager.h"
#include "screens/discovery/DiscoveryPages.h"
#include "screens/discovery/UICategory.h"
#include "screens/discovery/UIDiscoverySubBase.h"
#include "screens/views/UITopBottom.h"
#include "services/analytics/GameAnalyticEvents.h"

namespace {

constexpr float kSectionDelay = 0.33f, kFocusDelay = 0.2f;

// Null without a GUI manager or without the handler, a case that OnDisable has to bear.
UICategoryHandler* Category() {
  const GUIManager* screens = GUIManager::instance();
  return screens ? screens->FindHandler<UICategoryHandler>() : nullptr;
}

}  // namespace

UIDiscovery* UIDiscovery::Find() {
  return GUIManager::instance()->GetGUI<UIDiscovery>(GUIName::GUI_UIDiscoveryHandler);
}

bool UIDiscovery::Show(const GUIParams& parameters) {
  GameAnalyticEvents::LogImpression("search");
  return GUIBase::Show(parameters);
}

// Runs each time the screen is switched on, so a section's Init has to bear repeated calls, as
// UIDiscoverySearch::Init does by returning early.
void UIDiscovery::OnEnable() {
  StartRoutine(StartSections());
  // Leaving the screen may have stopped the panel halfway.
  if (searchPanel->IsActiveSelf()) animController->Play(isSearchOpen_ ? kSearchOpenClip : kSearchCloseClip);
}

// The category list is a screen of its own and would otherwise stay behind when this one goes.
void UIDiscovery::OnDisable() {
  if (UICategoryHandler* category = Category()) category->Hide({});
}

// Spreads the cost of filling the sections: the first starts after 0.33 seconds, the second after
// 0.66, the third after 0.99.
Routine UIDiscovery::StartSections() {
  co_await Seconds(kSectionDelay);
  for (const auto& section : subList) {
    section->Init();
    co_await Seconds(kSectionDelay);
  }
}

void UIDiscovery::OnClick_Search_Open() {
  isSearchOpen_ = true;
  animController->Play(kSearchOpenClip);
  GameAnalyticEvents::LogButtonClick("search");
  DelayedCall(*this, kFocusDelay, [this] { FocusInputSearch(); });
}

void UIDiscovery::OnClick_Search_Close() {
  isSearchOpen_ = false;
  animController->Play(kSearchCloseClip);
  GameAnalyticEvents::LogBackClick("search");
}

void UIDiscovery::FocusInputSearch() {
  // The field may have gone out of use during the delay, for instance when the search was closed
  // at once.
  if (searchInput->IsLive()) searchInput->Focus();
}

void UIDiscovery::OnClick_AllSongs() {
  Category()->Show(ConfigManager::Instance()->GetConfig<SongDataCollection>());
}

void UIDiscovery::OpenSongList(std::string_view title, SongList songs, SongStartPlacement placement,
                               std::string backEvent) {
  discoverySongList->Show(title, std::move(songs), placement);
  discoverySongList->SetStringBackEvent(std::move(backEvent));
}

SongList UIDiscovery::OpenGenre(std::string_view genreType) {
  SongList songs = SongQueries::OfGenre(genreType);
  // Passes a copy, because the same list is returned to the caller.
  if (!songs.empty()) OpenSongList(genreType, songs, SongStartPlacement::discover_genres, "genres");
  return songs;
}

// Each press closes one layer. The song list comes first because it can be opened from an artist
// or a genre and then lies over that page; with no page open, the press goes to the bar's home
// button.
void UIDiscovery::OnBackKeyAndroid() {
  if (discoverySongList->Object().IsActive()) {
    discoverySongList->Close();
  } else if (uiDiscoveryArtistScreen->Object().IsActive()) {
    uiDiscoveryArtistScreen->Close();
  } else if (UIDiscoveryGenresScreen->Object().IsActive()) {
    UIDiscoveryGenresScreen->OnClick_Close();
  } else if (auto* bar = GUIManager::instance()->GetGUI<UITopBottom>(GUIName::GUI_UITopBottomHandler)) {
    bar->OnClick_Home();
  }
}

REGISTER_COMPONENT(UIDiscovery);
REGISTER_COMPONENT(UIExplore);
REGISTER_COMPONENT(UIDiscoveryHandler);
REGISTER_COMPONENT(UIExploreHandler);
