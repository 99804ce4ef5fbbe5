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
