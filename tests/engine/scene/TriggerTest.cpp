#include "engine/scene/Trigger.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

using testing::ElementsAre;

class TriggerTest : public EngineTest {
 protected:
  SceneObject& Box(std::string name, Vec3 position) {
    SceneObject& box = NewObject(std::move(name));
    box.SetPosition(position);
    box.Add<Trigger>(Vec3(0.1f));
    return box;
  }
  Probe& Gate(std::string name, float height) {
    auto& probe = Box(name, {0, height, 0}).Add<Probe>();
    probe.enter = [this, name](Trigger& other) { contacts.push_back(other.Object().name + ">" + name); };
    return probe;
  }

  std::vector<std::string> contacts;
};

TEST_F(TriggerTest, FastObjectsAreAllSeenInTheOrderOfTheirContacts) {
  Gate("low", -3);
  Gate("high", 0);
  SceneObject* falling[] = {&Box("b", {0, 5, 0}), &Box("a", {0, 1, 0}), &Box("beside", {0.2f, 1, 0})};
  for (SceneObject* box : falling) box->SetPosition(box->Position() - Vec3(0, 100, 0));
  engine->Step(0.5);
  EXPECT_THAT(contacts, ElementsAre("a>high", "a>low", "b>high", "b>low"));
}

TEST_F(TriggerTest, AnObjectTakenOutAtOneContactMakesNoLaterOne) {
  Gate("low", -3);
  Gate("high", 0).enter = [](Trigger& other) { other.SetEnabled(false); };
  Box("a", {0, 1, 0}).SetPosition({0, -100, 0});
  Frames();
  EXPECT_THAT(contacts, testing::IsEmpty());
}

TEST_F(TriggerTest, AStayIsOneEntryAndOneExitAndAJumpIsNone) {
  Gate("gate", 0).exit = [this](Trigger&) { contacts.emplace_back("exit"); };
  SceneObject& box = Box("a", {0, 1, 0});
  for (const float height : {0.05f, 0.0f, -0.05f, -1.0f}) {
    box.SetPosition({0, height, 0});
    Frames();
  }
  box.SetPosition({0, 1, 0});
  box.Get<Trigger>()->Teleport();
  Frames();
  EXPECT_THAT(contacts, ElementsAre("a>gate", "exit"));
}

TEST_F(TriggerTest, ATriggerTakenOutWhileTouchingEntersAgainWhenItComesBackAndTheOthersStillLeaveOnce) {
  Gate("gate", 0).exit = [this](Trigger& other) { contacts.push_back(other.Object().name + "<gate"); };
  std::vector<SceneObject*> boxes;
  for (const char* name : {"a", "b", "c"}) boxes.push_back(&Box(name, {0, 0.05f, 0}));
  Frames();
  Trigger& middle = *boxes[1]->Get<Trigger>();
  middle.SetEnabled(false);
  Frames();
  middle.SetEnabled(true);
  Frames();
  for (SceneObject* box : boxes) box->SetPosition({0, -1, 0});
  Frames();
  EXPECT_THAT(contacts, ElementsAre("a>gate", "b>gate", "c>gate", "b>gate", "a<gate", "c<gate", "b<gate"));
}

TEST_F(TriggerTest, ATriggerTakenOutLeavesTheWaysOfTheOthersAsTheyWere) {
  // Above and below the gate: were the one below to take the other's place, it would seem to cross the gate.
  Gate("gate", 0).exit = [this](Trigger& other) { contacts.push_back(other.Object().name + "<gate"); };
  SceneObject& above = Box("above", {0, 2, 0});
  Box("below", {0, -2, 0});
  Frames();
  above.Get<Trigger>()->SetEnabled(false);
  Frames();
  EXPECT_THAT(contacts, testing::IsEmpty());
}

TEST_F(TriggerTest, AListenerAddedAfterItsTriggerHearsAndOneRemovedHearsNoMore) {
  SceneObject& gate = Box("gate", {0, 0, 0});
  SceneObject& early = Box("a", {0, 1, 0});
  Frames();  // the world has stepped without a listener
  auto& probe = gate.Add<Probe>();
  probe.enter = [this](Trigger& other) { contacts.push_back(other.Object().name); };
  early.SetPosition({0, 0, 0});
  Frames();
  probe.DestroyComponent();
  Frames();
  Box("b", {0, 1, 0}).SetPosition({0, 0, 0});
  Frames();
  EXPECT_THAT(contacts, ElementsAre("a"));
}
