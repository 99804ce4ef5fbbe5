/*
 * Builds the two screens that end a run, one with a score card and one with stars. On the first,
 * UIResult holds the scores and the coin flight, while RunSummary reads the song, the new best and
 * the coins from the gameplay each time the screen is enabled. The purse first shows the amount
 * from before the run. When the view reports that it is revealed, RunSummary counts the earned
 * coins in. The star screen is a plain popup with a score, three stars and a home button.
 */
#include "framework/startup/GSystem.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/StarGroup.h"
#include "gameplay/play/Gameplay.h"
#include "profile/economy/EarningCoinEffect.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/play/PlayPieces.h"
#include "scenes/screens/play/PlayScreens.h"
#include "screens/core/UIResult.h"
#include "screens/core/UIResult_NewStarCondition.h"

namespace {

/// What the screen shows of the run beside its score: the song, a new best, and the purse filling.
class RunSummary : public Component {
 public:
  Ref<Label> songName, purse;
  Ref<SceneObject> newBest;

  void OnEnable() override {
    const Gameplay& gameplay = *LevelManager::Instance()->gameplay;
    songName->SetText(gameplay.currentLevel.name);
    newBest->SetActive(gameplay.CurrentRun().isNewBest);
    // Has to be set before ShowPurse, which works from it.
    earned_ = gameplay.CurrentRun().coins;
    // A count still running from an earlier showing would go on writing to the purse.
    StopTweens(*this);
    ShowPurse(0);
  }

  void CountCoinsIn() {
    constexpr float kFlightSeconds = 1.4f, kCountSeconds = 0.4f;
    // The wait gives the flying coins time to arrive before the number climbs. The share then runs
    // from 0 to 1 in 0.4 s.
    Animate(*this).Wait(kFlightSeconds).Step(kCountSeconds, Ease::Linear, [this](float share) {
      ShowPurse(share);
    });
  }

 private:
  // The coins are saved before the screen opens.
  void ShowPurse(float shareArrived) {
    // The saved total already includes the earned coins, so those still under way are taken off.
    // With 500 saved and 30 earned it shows 470 at share 0, 485 at 0.5 and 500 at 1.
    const long underWay = std::lround(float(earned_) * (1 - shareArrived));
    purse->SetText(std::to_string(GSystem::instance()->dinoUserData->coin() - underWay));
  }

  int earned_ = 0;
};

// Makes the label as wide as its text, so that its neighbours in a row sit close to it. Wrapping
// has to be off, for a line that may break has no single width.
Label& Fitted(Label& label) {
  TextStyle style = label.Style();
  style.wrap = false;
  label.SetStyle(style);
  label.Box().FitContent(true, false);
  return label;
}

void AddScores(UIResult& view, RunSummary& summary, SceneObject& card) {
  summary.songName = kit::Name(card);
  summary.songName->color = kit::kSoftInk;
  summary.songName->Box().Dock(anchor::kTop, 70, {.left = 40, .top = 44, .right = 40});
  view.mainCharacterScore = kit::Value(card, "0", 164);
  view.mainCharacterScore->Box().Dock(anchor::kTop, 200, {.left = 150, .top = 104, .right = 150});
  view.opponentCharacterScore = kit::Value(card, "");
  view.opponentCharacterScore->Box().Place(anchor::kRight, {-30, 0}, {130, 70});

  SceneObject& best = kit::Row(card, 16);
  // The best score stands left of the middle and the earned coins right of it, both 78 above the
  // card's lower edge.
  RectOf(best).PlaceCenter(anchor::kBottom, {-190, 78}, {0, 0});
  kit::Icon(best, "crown", 60).color = kit::kYellow;
  Fitted(kit::Text(best, "Best", 42)).color = kit::kSoftInk;
  view.mainCharacterBestScore = Fitted(kit::Value(best, "0", 56));

  UiRect& badge = kit::PillOf(kit::Badge(card, "New best!", kit::kRed));
  // Centred on the card's upper edge, so half of the badge stands out above it.
  badge.PlaceCenter(anchor::kTop, {0, 0}, badge.Size());
  badge.Object().SetLocalScale(1.3f);
  summary.newBest = badge.Object();
}

// Builds both ends of the coins' way, the earned coin on the card and the purse in the corner, and
// the flight between them. The two ends have to be built before the flight refers to them.
void AddCoins(UIResult& view, RunSummary& summary, SceneObject& area, SceneObject& card) {
  SceneObject& earned = kit::Row(card, 10);
  RectOf(earned).PlaceCenter(anchor::kBottom, {230, 78}, {0, 0});
  Image& plus = kit::Icon(earned, "plus", 44);
  plus.color = kit::kGreen;
  view.imgPlus = plus.Object();
  view.coinEarnedText = Fitted(kit::Value(earned, "0", 56));
  view.imgCoin = kit::Icon(earned, "coin", 76).Object();

  summary.purse = kit::Counter(area, "coin");
  UiRect& purse = kit::PillOf(*summary.purse);
  purse.Place(anchor::kTopRight, {-kit::kMargin, -kit::kMargin}, purse.Size());

  auto& flight = area.Add<EarningCoinEffect>();
  flight.coinPrefab = {"Coin", [](SceneObject& coin) { kit::Icon(coin, "coin", 110); }};
  flight.startingUnit = view.imgCoin;
  flight.targetUnit = purse.Object().FindChild("Icon");
  // The holder lies beside the safe area and after it, so the coins are drawn over the card and
  // the purse.
  flight.coinEffectHolder = AddRect(*area.Parent(), "Coins").Object();
  flight.scatterWidth = 260;
  view.earningCoinEffect = flight;
  // This starts the count and not the flight, so kFlightSeconds has to be kept in step with the
  // flight by hand.
  view.onRevealed.Connect(summary, &RunSummary::CountCoinsIn);
}

}  // namespace

// The card and the button lie over the ground on which the risen animal stands.
void BuildResultScreen(SceneObject& root) {
  // The view and the summary sit on the same root and are both handed to the helpers, which share
  // out the widgets between them.
  auto& view = root.Add<UIResult>();
  auto& summary = root.Add<RunSummary>();
  SceneObject& area = kit::SafeArea(root);

  SceneObject& card = kit::Panel(area, {}, kit::kCard, 64).Object();
  card.name = kit::kPoppingName;
  RectOf(card).PlaceCenter({0.5f, 0.255f}, {0, 0}, {kit::kPopupWidth, 440});
  AddScores(view, summary, card);
  AddCoins(view, summary, area, card);
  AddSentencePanel(view, area, 580, 0.62f);

  Button& home = kit::PrimaryButton(area, "Home", "home");
  home.Box().PlaceCenter({0.5f, 0.07f}, {0, 0}, home.Box().Size());
  Button& corner = kit::IconButton(area, "Close", "home");
  corner.Box().Place(anchor::kTopLeft, {kit::kMargin, -kit::kGap}, Vec2(kit::kIconButtonSize));
  // Both buttons leave by the same handler, and the view keeps the two objects apart so that it
  // can switch them singly.
  for (Button* button : {&home, &corner}) button->onClick.Connect(view, &UIResult::OnHomeButton);
  view.btnHome_1 = home.Object();
  view.btnHome_2 = corner.Object();
}

// Shows the result as a popup with gold stars lying in dim sockets, so a star that was not won
// still shows its place.
void BuildStarResultScreen(SceneObject& root) {
  constexpr int kStars = 3;
  auto& view = root.Add<UIResult_NewStarCondition>();
  SceneObject& card = kit::Popup(root);
  kit::Heading(card, "Score");
  view.scoreText = kit::Value(card, "0", 140);

  SceneObject& stars = kit::Row(card);
  view.starGroup = stars.Add<StarGroup>();
  for (int i = 0; i < kStars; ++i) {
    Image& socket = kit::Icon(stars, "star", 170);
    socket.color = kit::kMist;
    view.starGroup->listStarActive.emplace_back(kit::Icon(socket.Object(), "star_gold", 170).Object());
  }
  // Comes after the loop, because the group can act on the stars only once they are in its list.
  view.starGroup->SetupStarActive(0);

  view.homeButton = kit::PrimaryButton(card, "Home", "home");
  // The click hides this view and does nothing else here. A lambda is needed because Hide takes an
  // argument.
  view.homeButton->onClick.Connect(view, [&view] { view.Hide({}); });
}

REGISTER_COMPONENT(RunSummary);
