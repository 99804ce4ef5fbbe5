/*
 * Checks three small view helpers on bare engine scenes, without launching the game: a switcher
 * between views, a scroll area that snaps to targets, and a toast that drifts and fades. Each test
 * builds its own objects and fills in the fields a scene would otherwise supply. Signals are noted
 * in a local vector, time is moved on with Wait, and the vector, positions and colours are then
 * compared. The order and number of the signals matter as much as the final state.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/views/tm_UIScrollRectSnapper.h"
#include "screens/views/tm_UIToastAnimator.h"
#include "screens/views/tm_UIView.h"
#include "screens/views/tm_UIViewManager.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using ViewName = tm_UIViewManager::ViewName;

using TemplateViewsTest = EngineTest;

TEST_F(TemplateViewsTest, TheSwitcherLeavesOneViewBeforeEnteringTheNextAndNeverReentersTheCurrent) {
  std::vector<std::string> steps;
  // The handlers outlive this call, so they copy the name. They share the test's steps by
  // reference, which puts the signals of all the views into one sequence.
  const auto addView = [&](SceneObject& parent, const std::string& name) -> tm_UIView& {
    auto& view = parent.AddChild(name).Add<tm_UIView>();
    view.m_OnEnter.Connect(*this, [&steps, name] { steps.push_back("enter " + name); });
    view.m_OnExit.Connect(*this, [&steps, name] { steps.push_back("exit " + name); });
    return view;
  };
  Ref<tm_UIView> menu, songs, stray;
  SceneObject& object = Build([&](SceneObject& root) {
    menu = addView(root, "menu");
    songs = addView(root, "songs");
    stray = addView(root, "stray");
    // SongView is listed twice on purpose, to show that a switch takes the first match and leaves
    // the stray view alone.
    root.Add<tm_UIViewManager>().m_ViewList.pairs = {
        {ViewName::MainMenu, menu}, {ViewName::SongView, songs}, {ViewName::SongView, stray}};
  });
  auto& switcher = *object.Get<tm_UIViewManager>();
  // No SwitchView has been called yet: the manager enters the main menu by itself on start and
  // hides the songs.
  EXPECT_THAT(steps, ElementsAre("enter menu"));
  EXPECT_FALSE(songs->Object().IsActiveSelf());

  // Asking for the current view or for an unregistered one sends no signal and leaves the current
  // view as it was.
  switcher.SwitchView(ViewName::MainMenu);
  switcher.SwitchView(ViewName::SkinShopView);  // not registered here
  EXPECT_THAT(steps, ElementsAre("enter menu"));
  EXPECT_EQ(switcher.m_CurrentView, ViewName::MainMenu);

  switcher.SwitchView(ViewName::SongView);
  EXPECT_THAT(steps, ElementsAre("enter menu", "exit menu", "enter songs"))
      << "the first view of a name counts";
  EXPECT_FALSE(menu->Object().IsActiveSelf());
  EXPECT_TRUE(songs->Object().IsActiveSelf());
}

TEST_F(TemplateViewsTest, ADragStopsTheGlideAndTheEarliestOfTwoEquallyNearTargetsWins) {
  std::vector<int> selected;
  Ref<tm_UIScrollRectSnapper> snapper;
  Build([&](SceneObject& root) {
    root.SetParent(&NewScreen());
    snapper = root.Add<tm_UIScrollRectSnapper>();
    snapper->ends = ScrollView::Ends::Free;  // the content has no width of its own here
    // The first two slots lie equally far from the centre, 100 to either side, so only their order
    // can decide between them.
    for (const float x : {100.0f, -100.0f, 400.0f}) {
      UiRect& slot = AddRect(snapper->Content().Object(), "Slot").SetAnchoredPosition({x, 0});
      auto& target = slot.Object().Add<tm_UIScrollRectSnapperTarget>();
      target.m_rootElement = slot;
      target.sig_OnSelected.Connect(*this, [&selected, x] { selected.push_back(int(x)); });
    }
  });
  Frames();
  snapper->OnEndDrag({});
  Wait(0.6);
  EXPECT_THAT(selected, ElementsAre(100));
  // The content moves by -100 to bring the slot at 100 to the centre.
  EXPECT_EQ(snapper->Content().AnchoredPosition(), Vec2(-100, 0));

  // At -350 the slots stand at -250, -450 and 50. The third is nearest, so the glide heads for
  // -400 and is still on its way after 0.2 seconds.
  snapper->Content().SetAnchoredPosition({-350, 0});
  snapper->OnEndDrag({});
  Wait(0.2);
  snapper->OnBeginDrag({});
  const Vec2 stopped = snapper->Content().AnchoredPosition();
  EXPECT_LT(stopped.x, -350);
  EXPECT_GT(stopped.x, -400);
  Wait(0.6);
  EXPECT_THAT(selected, ElementsAre(100)) << "the stopped glide selects nothing";
}

TEST_F(TemplateViewsTest, PlayingTheToastAgainStartsItOverAtFullStrength) {
  SceneObject& root = NewScreen();
  auto& toast = root.Add<tm_UIToastAnimator>();
  toast.m_target = AddRect(root, "Toast");
  toast.m_background = toast.m_target->Object().Add<Image>(Color::Hex(0x336699));
  toast.m_text = AddRect(toast.m_target->Object(), "Text").Object().Add<Label>();
  // From 100 upwards at 50 a second, fading over one second: after 0.8 seconds the toast is near
  // 140 and clearly paler.
  toast.m_resetposition = {0, 100};
  toast.m_velocity = {0, 50};
  toast.m_fadeDuration = 1;

  toast.Play();
  Wait(0.8);
  EXPECT_GT(toast.m_target->AnchoredPosition().y, 130);
  EXPECT_LT(toast.m_text->color.a, 0.9f);
  // Played again before the first fade has ended. Position and colours must be back as soon as the
  // call returns, before another frame runs.
  toast.Play();
  EXPECT_EQ(toast.m_target->AnchoredPosition(), Vec2(0, 100));
  EXPECT_EQ(toast.m_background->color, Color::Hex(0x336699));
  EXPECT_EQ(toast.m_text->color.a, 1);
  Wait(1.1);
  // The movement ends with the fade: one second at 50 gives 150, and the extra tenth of a second
  // adds nothing.
  EXPECT_EQ(toast.m_target->AnchoredPosition(), Vec2(0, 150));
  EXPECT_EQ(toast.m_background->color.a, 0);
}

}  // namespace
