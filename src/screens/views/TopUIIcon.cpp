/*
 * Runs the top bar: the genre tabs, the login button and the daily reward button. Enabling it
 * settles which tabs show and works out a resting position of the strip for each. The strip then
 * slides in two ways: CheckPositionGenreTab centres the tab that is on, and CheckPositionGenreTab2
 * goes to the nearest resting position.
 */
#include "screens/views/TopUIIcon.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/startup/GSystem.h"
#include "gameplay/play/GamePlayConstant.h"
#include "services/abtest/ABTestManagerBase.h"
#include "services/remoteconfig/RemoteConfigHandler.h"

using namespace RUverevave::ABTest;

namespace {

constexpr float kSlideSeconds = 0.5f;

UserData& Profile() { return *GSystem::instance()->userData; }

}  // namespace

void TopUIIcon::OnEnable() {
  if (!RemoteConfigHandler::Instance()->configs().enableMonsterCatFilter) {
    toggleMonsterCat->Object().SetActive(false);
    // The tabs behind the erased one move up an index, which matters to all code that addresses
    // tabs by number. On a later enable there is nothing left to erase.
    std::erase(toggleGenreArr, toggleMonsterCat);
  }
  toggleNew->Object().SetActive(GamePlayConstant::Instance()->showTabNew);
  const auto isShown = [](const Ref<Toggle>& tab) { return tab->Object().IsActive(); };
  // Has to follow the two switches above, since only the tabs that are active now are counted.
  InitListPosition(int(std::ranges::count_if(toggleGenreArr, isShown)));
  if (camera_char) camera_char->SetEnabled(true);
  LoginBtnControl::OnEnable();
  StartRoutine(ShowDailyRewardIfDue());
}

void TopUIIcon::OnDisable() {
  // The camera stays on if this object's own flag is still set, as when only a parent was switched
  // off.
  if (camera_char) camera_char->SetEnabled(Object().IsActiveSelf());
}

void TopUIIcon::OnStart() {
  if (LocalizeManager::IsChinaSystem()) {
    LoginButton->Object().SetActive(false);
  } else {
    LoginBtnControl::OnStart();
  }
  // The saved index may not fit the present tabs, for instance after one was removed, so it is
  // checked first.
  if (const int chosen = Profile().currentGenreShow; chosen >= 0 && chosen < std::ssize(toggleGenreArr)) {
    toggleGenreArr[chosen]->SetOn(true);
  }
  header->SetActive(!GamePlayConstant::Instance()->ABTEST_DISCOVERY);
}

// The menu can be up before the player has been placed in the tests.
Routine TopUIIcon::ShowDailyRewardIfDue() {
  const auto isPlaced = [] { return ABTestManagerBase::Instance()->init; };
  if (!isPlaced()) {
    btnDailyReward->Object().SetActive(false);
    co_await Until(isPlaced);
  }
  const int option = ABTestManagerBase::Instance()->GetABTestOption(ABTestName::ABTEST_DAILYREWARD);
  // The button first appears in the player's second session.
  btnDailyReward->Object().SetActive(option == ABTestOption::ABTEST_DAILYREWARD::ON &&
                                     Profile().sessionCount > 1);
}

void TopUIIcon::InitListPosition(int tabCount) {
  listPositionGenreTabs.clear();
  for (int index = 0; index < tabCount; ++index) {
    // Each tab rests in the middle place, but for the outer two.
    const int place = index == 0 ? 0 : index == tabCount - 1 ? 2 : 1;
    // Five tabs have the places 0, 1, 1, 1, 2, which gives rests of 0, 0, -1, -2 and -2 pitches:
    // the strip does not move for the outer tabs beyond what their neighbours need.
    listPositionGenreTabs.push_back(kTabPitch * float(place - index));
  }
}

void TopUIIcon::SetToggleON(int index) {
  for (int i = 0; i < std::ssize(toggleGenreArr); ++i) toggleGenreArr[i]->SetOnSilently(i == index);
}

void TopUIIcon::OnTabChanged(int index) {
  // The index must be valid, as at() throws on one that is out of range.
  const std::string& name = toggleGenreArr.at(index)->Object().name;
  GamePlayConstant::Instance()->selectedTabName = Strings::Replace(name, kTabNamePrefix, "");
}

SceneObject* TopUIIcon::GetToggleOn() const {
  const auto& tabs = genreTab->Object().Children();
  // The first and last children are passed over without being asked for a Toggle. Writing i + 1 <
  // size also keeps an empty strip from wrapping below zero.
  for (std::size_t i = 1; i + 1 < tabs.size(); ++i) {
    if (tabs[i]->Get<Toggle>()->IsOn()) return tabs[i].get();
  }
  return nullptr;
}

void TopUIIcon::CheckPositionGenreTab() {
  if (SceneObject* tab = GetToggleOn()) {
    // In a viewport 600 wide, a tab centred 500 from the strip's start gives 300 - 500, so the
    // strip slides to -200.
    const float fromStart = RectOf(*tab).BoundsIn(*genreTab).Center().x - genreTab->LocalRect().min.x;
    // The tween is kept so that CheckPositionGenreTab2 can leave a running alignment alone.
    genreTabAlignTween = SlideStripTo(viewport->Size().x / 2 - fromStart);
  }
}

void TopUIIcon::CheckPositionGenreTab2() {
  const auto distance = [x = genreTab->AnchoredPosition().x](float rest) { return std::abs(rest - x); };
  const auto nearest = std::ranges::min_element(listPositionGenreTabs, {}, distance);
  // An empty list gives a difference of 0 and the last entry 1, and neither starts a slide. From
  // three tabs on, the last rest equals the one before it and min_element returns the earlier, so
  // the far end still snaps.
  if (genreTabAlignTween.IsPlaying() || listPositionGenreTabs.end() - nearest <= 1) return;
  SlideStripTo(*nearest);
}

Tween TopUIIcon::SlideStripTo(float x) {
  const Vec2 from = genreTab->AnchoredPosition();
  // Only x is animated; y is held at its value from the start of the slide.
  return Animate(*genreTab).Value(from.x, x, kSlideSeconds, [strip = genreTab, y = from.y](float now) {
    strip->SetAnchoredPosition({now, y});
  });
}

REGISTER_COMPONENT(TopUIIcon);
