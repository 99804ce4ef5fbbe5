/*
 * Writes small charts as level JSON, starts them in the running game and moves the animal by
 * finger or directly. The game must be launched before a chart is put in place, because the text
 * belongs to its current level.
 */
#include "support/game/LevelTest.h"

#include "engine/core/JsonValue.h"
#include "gameplay/play/GamePlayConstant.h"
#include "gameplay/play/NeckExpander.h"

std::string LevelTest::Chart(const std::vector<Note>& notes, int bpm) {
  // Lane 2 becomes block 17.
  constexpr int kFirstLaneBlock = 15;
  JsonValue::Array list;
  for (const auto& [time, lane, hold] : notes) {
    JsonValue note =
        JsonValue::Object{{"name", "dino"}, {"block", kFirstLaneBlock + lane}, {"timeAppear", time}};
    // A hold is a nested note at its end: time 1 with hold 0.5 gives 1.5.
    if (hold > 0) note.Set("notes", JsonValue::Array{JsonValue::Object{{"timeAppear", time + hold}}});
    list.push_back(note);
  }
  return JsonValue().Set("gameData", JsonValue::Object{{"BPM", bpm}, {"notes", list}}).Text();
}

void LevelTest::StartLevel() {
  if (!playtest) LaunchGame();
  Levels().StartLevel();
  Play("until player Started 0.1");
}

void LevelTest::StartChart(const std::vector<Note>& notes, int bpm) {
  if (!playtest) LaunchGame();
  Levels().currentLevel.textAsset.text = Chart(notes, bpm);
  StartLevel();
}

void LevelTest::PlayTo(double clock) {
  const int pass = Loop().CurrentRun().pass;
  // Also ends when the player stops or a new pass begins, so a lost run fails the assertion below
  // instead of looping forever.
  while (ThePlayer().IsStarted() && Loop().CurrentRun().pass == pass && ThePlayer().playerTime < clock) {
    playtest->Frame();
  }
  ASSERT_GE(ThePlayer().playerTime, clock);
}

void LevelTest::DragTo(float x) {
  const float width = Device::Current().ScreenSize().x;
  const float way =
      (x - Animal().Object().Position().x) / GamePlayConstant::Instance()->TOUCH_MOVE_X_FACTOR * width;
  // Centres the swipe: on a width of 540, a way of 100 runs from 220 to 320.
  const float from = (width - way) / 2;
  Play(fmt::format("down {0} 300\nmove {0} 305\nmove {0} 310\nmove {1} 310\nup", from, from + way));
}

void LevelTest::RiseTo(float from, float to) {
  Animal().neckExpander->ExpandNeck((to - from) / Animal().GetNeckHeight());
  // Lowers the body by as much as the neck grew, before MoveToTop lifts the animal.
  Animal().body->SetLocalPosition(Animal().body->LocalPosition() - Vec3(0, to - from, 0));
  Animal().MoveToTop({});
  Wait(2.5);
}
