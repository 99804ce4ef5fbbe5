/*
 * Completes the menu's top area with a login button and a scrolling header of genre tabs. The area
 * must already have children named TopRow and Logo, since the header takes the logo's place and
 * keeps it off while it is on. A tab has two separate paths: its toggle tells the bar which tab is
 * on and has its position checked, while its GenreLink answers clicks by opening that genre's
 * songs in Discovery. A routine then waits until the song list closes and sends the bar home.
 */
#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "framework/GUI.h"
#include "framework/localization/LocalizeManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/menu/Bars.h"
#include "screens/discovery/DiscoveryPages.h"
#include "screens/discovery/UIDiscovery.h"
#include "screens/discovery/UIGenreTabScrollRectControl.h"
#include "screens/views/TopUIIcon.h"
#include "screens/views/UITopBottom.h"

namespace {

constexpr float kLoginSize = 112, kLoginLeft = 176;
constexpr Vec2 kTabSize{TopUIIcon::kTabPitch - 16, 96};
// Each name serves as the tab's caption, the end of its object's name, the key of the song list's
// title and the genre that is queried, so a change here reaches all four.
constexpr std::array kGenres{"Pop",  "EDM",   "HipHop", "RnB",       "Blues",   "Electro",
                             "Trap", "House", "Rock",   "Classical", "Acoustic"};

/// It lists the last songs of the catalogue.
constexpr const char* kNewTab = "New";
// The type is that of std::ssize, because std::min takes two arguments of one type.
constexpr std::ptrdiff_t kNewSongCount = 10;

/// Keeps another object off for as long as its own is on.
class StandIn : public Component {
 public:
  explicit StandIn(SceneObject& other) : other_(other) {}

  void OnEnable() override { other_->SetActive(false); }
  // The logo comes back when this object itself is switched off. If a parent goes off instead,
  // this object still counts as active, and the logo stays off for when the parent returns. The
  // other object may already be gone during teardown, hence the first check.
  void OnDisable() override {
    if (other_ && !Object().IsActiveSelf()) other_->SetActive(true);
  }

 private:
  Ref<SceneObject> other_;
};

/// Opens a tab's songs at every click, also on the tab that is on, and never for a change made by code.
class GenreLink : public Component, public PressHandler {
 public:
  explicit GenreLink(std::string genre) : genre_(std::move(genre)) {}

  void OnPointerClick(const PointerEvent& /*event*/) override {
    auto& bar = *GUIManager::instance()->GetGUI<UITopBottom>(GUIName::GUI_UITopBottomHandler);
    bar.OnClick_Discovery(/*isReported=*/false);
    UIDiscovery& discovery = *UIDiscovery::Find();
    discovery.OpenSongList(LocalizeManager::GetText(genre_), Songs(), SongStartPlacement::discover_genres,
                           "genres");
    // Started after OpenSongList, because the routine goes home as soon as it finds the page
    // inactive. It runs on Discovery and not on the tab.
    discovery.StartRoutine(GoHomeWhenClosed(discovery.discoverySongList->Object(), bar));
  }

 private:
  SongList Songs() const {
    if (genre_ != kNewTab) return SongQueries::OfGenre(genre_);
    const SongList& all = SongQueries::All();
    // Counts back from the end: of 40 songs it gives the 40th first and the 31st last, and of 6
    // songs it gives all six.
    return {all.rbegin(), all.rbegin() + std::min(std::ssize(all), kNewSongCount)};
  }

  // The parameters are taken by value because a coroutine keeps copies of them while it waits,
  // whereas a reference could outlive what it refers to.
  static Routine GoHomeWhenClosed(Ref<SceneObject> page, Ref<UITopBottom> bar) {
    co_await Until([page] { return !page->IsActiveSelf(); });
    bar->OnClick_Home();
  }

  std::string genre_;
};

void AddLoginButton(SceneObject& row, TopUIIcon& bar) {
  Button& button = kit::IconButton(row, "Login", "user", kit::kMist, kLoginSize);
  button.Box().Place(anchor::kLeft, {kLoginLeft, 0}, Vec2(kLoginSize));
  button.disabledTint = colors::kWhite;  // it then shows the player's picture
  button.onClick.Connect(bar, [&bar] { bar.OnClick_UserLogin(); });
  bar.LoginButton = button;
  bar._originalLoginAvatar = kit::IconSprite("avatar");
  // A picture of 100 on a button of 112 leaves a rim of 6 all round.
  bar.loginImg = kit::Picture(kit::FaceOf(button).Object(), bar._originalLoginAvatar, Vec2(kLoginSize - 12));
  bar.loginImg->cornerRadius = Image::kRound;
}

Toggle& AddTab(TopUIIcon& bar, ToggleGroup& group, const std::string& genre) {
  Toggle& tab = kit::Tab(bar.genreTab->Object(), genre, group, kTabSize);
  tab.Object().name = TopUIIcon::kTabNamePrefix + genre;
  tab.Object().Add<GenreLink>(genre);
  bar.toggleGenreArr.emplace_back(tab);
  // Changing tabs also turns the old one off, and that half is ignored. The index is the tab's
  // place in toggleGenreArr, so the order of the AddTab calls counts: Pop is 0, Monstercat 11 and
  // New 12.
  tab.onChanged.Connect(bar, [&bar, &tab](bool isOn) {
    if (!isOn) return;
    const auto& tabs = bar.toggleGenreArr;
    bar.OnTabChanged(int(std::ranges::find(tabs, &tab, &Ref<Toggle>::Get) - tabs.begin()));
    bar.CheckPositionGenreTab();
  });
  return tab;
}

void AddHeader(SceneObject& area, SceneObject& logo, TopUIIcon& bar) {
  const Vec2 place = RectOf(logo).AnchoredPosition();
  // Three pitches wide, so three tabs are in view at a time.
  bar.header = AddRect(area, "Header").Place(anchor::kTop, place, {3 * TopUIIcon::kTabPitch, 140}).Object();
  bar.header->Add<StandIn>(logo);
  kit::Icon(*bar.header, "chevron_left", 0).Box().PlaceCenter(anchor::kLeft, {-32, 0}, Vec2(48));
  kit::Icon(*bar.header, "chevron_right", 0).Box().PlaceCenter(anchor::kRight, {32, 0}, Vec2(48));
  auto& scroll = bar.header->Add<ScrollView>(kHorizontal);
  bar.viewport = scroll.Viewport();
  bar.genreTab = scroll.Content().FitContent(true, false);
  // The gap is 16, with 8 before the first tab and 8 after the last, so every tab takes exactly
  // one pitch and the 13 tabs take 13.
  constexpr float kTabGap = TopUIIcon::kTabPitch - kTabSize.x;
  bar.genreTab->Object().Add<RowLayout>(kTabGap).padding = Margins::Sides(kTabGap / 2);
  auto& watcher = bar.header->Add<UIGenreTabScrollRectControl>();
  watcher.scrollRect = scroll;
  watcher.topUIIcon = bar;

  auto& group = bar.header->Add<ToggleGroup>();
  for (const char* genre : kGenres) AddTab(bar, group, genre);
  bar.toggleMonsterCat = AddTab(bar, group, "Monstercat");
  bar.toggleNew = AddTab(bar, group, kNewTab);
}

}  // namespace

void BuildTopBar(SceneObject& area) {
  auto& bar = area.Add<TopUIIcon>();
  for (Button* button : area.GetAllInChildren<Button>(true)) {
    if (button->Object().name == "Daily") bar.btnDailyReward = button;
  }
  AddLoginButton(*area.FindChild("TopRow"), bar);
  AddHeader(area, *area.FindChild("Logo"), bar);
}

REGISTER_COMPONENT(StandIn);
REGISTER_COMPONENT(GenreLink);
