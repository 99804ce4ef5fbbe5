#include <cmath>
#include <functional>
#include <limits>

#include "engine/scene/Trigger.h"
#include "engine/scene/TriggerWorld.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

using testing::ElementsAre;

class TriggerTest : public EngineTest {
 protected:
  SceneObject& Box(std::string name, Vec3 position, float size = 0.1f) {
    SceneObject& box = NewObject(std::move(name));
    box.SetPosition(position);
    box.Add<Trigger>(Vec3(size));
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

TEST_F(TriggerTest, ContactsNearTheEdgeOfAListenersReachAreThoseThatTheSweepFinds) {
  // A gate half 0.25 high and a box half 0.35 high touch when their middles are 0.6 apart or less.
  const float touching = 0.6f, missing = std::nextafter(touching, 1.0f);
  // 0.3 + 0.6 rounds up, to just above the sum of the gate's top and the box's half: the sweep, which
  // subtracts the middles, finds them touching.
  const float roundedUp = 0.900000036f;
  ASSERT_EQ(roundedUp - 0.3f, touching);
  ASSERT_GT(roundedUp - 0.35f, 0.3f + 0.25f);
  enum class Jump { kNone, kGate, kBox };
  struct Case {
    const char* name;
    std::vector<Vec3> gate, box;  // where each is made, then where each is at each frame
    std::vector<std::string> contacts;
    Jump lastMove = Jump::kNone;  // which of them jumps there at the last frame
  };
  const Case cases[] = {
      {"passes through within a frame", {{0, 0, 0}, {0, 0, 0}}, {{0, 10, 0}, {0, -10, 0}}, {"enter", "exit"}},
      {"the gate passes it within a frame",
       {{0, -10, 0}, {0, 10, 0}},
       {{0, 0, 0}, {0, 0, 0}},
       {"enter", "exit"}},
      {"comes to touch at the frame's end",
       {{0, 0, 0}, {0, 0, 0}},
       {{0, 1.5f, 0}, {0, touching, 0}},
       {"enter"}},
      {"stops just short", {{0, 0, 0}, {0, 0, 0}}, {{0, 1.5f, 0}, {0, missing, 0}}, {}},
      {"touches at the frame's start", {{0, 0, 0}, {0, 0, 0}}, {{0, 0.3f, 0}, {0, 10, 0}}, {"enter", "exit"}},
      {"slides along the gate's top",
       {{0, 0, 0}, {0, 0, 0}},
       {{-10, touching, 0}, {10, touching, 0}},
       {"enter", "exit"}},
      {"slides just above it", {{0, 0, 0}, {0, 0, 0}}, {{-10, missing, 0}, {10, missing, 0}}, {}},
      // Whatever the sweep makes of a place that is no number, it is the sweep's to decide.
      {"jumps to no place", {{0, 0, 0}, {0, 0, 0}}, {{0, 10, 0}, {0, std::nanf(""), 0}}, {"enter", "exit"}},
      {"slides in where rounding makes them touch",
       {{0, 0.3f, 0}, {0, 0.3f, 0}},
       {{-10, roundedUp, 0}, {0, roundedUp, 0}},
       {"enter"}},
      {"is left by a gate that moves far away",
       {{0, 0, 0}, {0, 0, 0}, {0, -100, 0}},
       {{0, 0.3f, 0}, {0, 0.3f, 0}, {0, 0.3f, 0}},
       {"enter", "exit"}},
      {"is left by a gate that jumps far away",
       {{0, 0, 0}, {0, 0, 0}, {0, -100, 0}},
       {{0, 0.3f, 0}, {0, 0.3f, 0}, {0, 0.3f, 0}},
       {"enter", "exit"},
       Jump::kGate},
      {"jumps far away from the gate",
       {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
       {{0, 0.3f, 0}, {0, 0.3f, 0}, {0, 100, 0}},
       {"enter", "exit"},
       Jump::kBox},
      {"leaves a gate with which it went far away",
       {{0, 0, 0}, {0, 0, 0}, {0, -100, 0}, {0, -100, 0}},
       {{0, 0.3f, 0}, {0, 0.3f, 0}, {0, -99.7f, 0}, {0, -90, 0}},
       {"enter", "exit"}},
  };
  for (const Case& test : cases) {
    SceneObject& gate = Box("gate", test.gate[0], 0.5f);
    auto& probe = gate.Add<Probe>();
    probe.enter = [this](Trigger&) { contacts.emplace_back("enter"); };
    probe.exit = [this](Trigger&) { contacts.emplace_back("exit"); };
    SceneObject& box = Box("box", test.box[0], 0.7f);
    for (std::size_t frame = 1; frame < test.gate.size(); ++frame) {
      gate.SetPosition(test.gate[frame]);
      box.SetPosition(test.box[frame]);
      if (frame + 1 == test.gate.size() && test.lastMove != Jump::kNone)
        (test.lastMove == Jump::kGate ? gate : box).Get<Trigger>()->Teleport();
      Frames();
    }
    EXPECT_EQ(contacts, test.contacts) << test.name;
    gate.Destroy();
    box.Destroy();
    Frames();
    contacts.clear();
  }
}

TEST_F(TriggerTest, AStepSweepsOnlyTheTriggersThatMayReachAListener) {
  Gate("gate", 0);
  std::vector<SceneObject*> far;
  for (int i = 0; i < 100; ++i) far.push_back(&Box("far", {0, 50 + float(i), 0}));
  SceneObject& coming = Box("coming", {0, 1, 0});
  Box("touching", {0, 0, 0});
  Frames();
  for (SceneObject* box : far) box->SetPosition(box->Position() - Vec3(0, 10, 0));
  coming.SetPosition({0, 0.08f, 0});
  Frames();
  EXPECT_EQ(TriggerWorld::Current().LastWork().sweeps, 2u);
  EXPECT_THAT(contacts, ElementsAre("touching>gate", "coming>gate"));
}

TEST_F(TriggerTest, TriggersTakenOutAndBackKeepTheirOrderAndTheirOwnWaysWhileGapsWaitToBeClosed) {
  Gate("gate", 0);
  std::vector<Trigger*> boxes;
  for (int i = 0; i < 8; ++i) boxes.push_back(Box("b" + std::to_string(i), {0, 1, 0}).Get<Trigger>());
  const auto jump = [&](int box, float height) {
    boxes[box]->Object().SetPosition({0, height, 0});
    boxes[box]->Teleport();
  };
  boxes[1]->SetEnabled(false);  // one gap in nine waits
  Frames();
  jump(6, -1);  // behind the gap
  Frames();
  boxes[2]->SetEnabled(false);  // three in nine are closed
  boxes[5]->SetEnabled(false);
  Frames();
  boxes[1]->SetEnabled(true);  // it comes last now
  jump(7, -1);                 // from the slot that it was moved to
  boxes[4]->SetEnabled(false);
  Frames();
  jump(6, 1);
  jump(7, 1);
  Frames();
  for (Trigger* box : boxes) box->Object().SetPosition({0, -1, 0});
  Frames();
  EXPECT_THAT(contacts, ElementsAre("b0>gate", "b3>gate", "b6>gate", "b7>gate", "b1>gate"));
}

TEST_F(TriggerTest, ClosingTheGapsThatRemovalsLeaveMovesAFewTriggersForEachRemoval) {
  std::vector<Trigger*> boxes;
  for (int i = 0; i < 200; ++i) boxes.push_back(Box("box", {float(i), 0, 0}).Get<Trigger>());
  std::size_t moves = 0;
  for (int i = 0; i < 100; ++i) {
    boxes[std::size_t(i)]->SetEnabled(false);  // the oldest, which every other one follows
    Frames();
    moves += TriggerWorld::Current().LastWork().moves;
  }
  EXPECT_LE(moves, 3u * 100);
}

// A trigger that only moves has its box carried along by the move; any other change must be seen all the
// same.
TEST_F(TriggerTest, ABoxSeesEveryChangeOfItsPlaceAndShapeBesidesItsOwnMoves) {
  struct Case {
    const char* name;
    std::function<void(SceneObject& parent, SceneObject& box, Trigger& trigger)> change;
  };
  const Case cases[] = {
      {"its own move",
       [](SceneObject&, SceneObject& box, Trigger&) {
         box.SetPosition({0, 0, 0});
       }},
      {"its parent's move",
       [](SceneObject& parent, SceneObject&, Trigger&) {
         parent.SetPosition({0, -1, 0});
       }},
      {"its parent's growth", [](SceneObject& parent, SceneObject&, Trigger&) { parent.SetLocalScale(25); }},
      {"its own growth", [](SceneObject&, SceneObject& box, Trigger&) { box.SetLocalScale(25); }},
      {"a turn that swings its center round",
       [](SceneObject&, SceneObject& box, Trigger& trigger) {
         trigger.SetCenter({0, 0.5f, 0});
         box.SetPosition({0, 0.5f, 0});
         box.SetLocalAngles({0, 0, 180});
       }},
      {"a new size", [](SceneObject&, SceneObject&, Trigger& trigger) { trigger.SetSize(Vec3(2.5f)); }},
      {"a new center",
       [](SceneObject&, SceneObject&, Trigger& trigger) {
         trigger.SetCenter({0, -1, 0});
       }},
      {"a new parent",
       [this](SceneObject&, SceneObject& box, Trigger&) {
         SceneObject& lower = NewObject("lower");
         lower.SetPosition({0, -1, 0});
         box.SetParent(&lower);
       }},
  };
  Gate("gate", 0);
  for (const Case& test : cases) {
    // Above the gate, and still there after a step and a move of its own, so that its box is followed.
    SceneObject& parent = NewObject("parent");
    SceneObject& box = parent.AddChild("box");
    box.SetLocalPosition({0, 2, 0});
    auto& trigger = box.Add<Trigger>(Vec3(0.1f));
    Frames();
    box.SetLocalPosition({0, 1, 0});
    Frames();
    test.change(parent, box, trigger);
    Frames();
    EXPECT_THAT(contacts, ElementsAre("box>gate")) << test.name;
    parent.Destroy();
    Frames();
    contacts.clear();
  }
}

// The world follows a trigger's moves instead of working its box out at each step: it must come out as the
// trigger's own box would, to the bit, whatever the parent's axes and the trigger's center.
TEST_F(TriggerTest, TheBoxFollowedThroughMovesIsTheTriggersOwnToTheBit) {
  constexpr float kFar = std::numeric_limits<float>::infinity();
  // A number that is none is any one of them: no comparison tells them apart.
  const auto bits = [](Vec3 point) {
    std::string text;
    for (int axis = 0; axis < 3; ++axis)
      text += std::isnan(point[axis]) ? "nan " : fmt::format("{:a} ", point[axis]);
    return text;
  };
  // The parent's placement, and the box's own axes.
  const std::function<void(SceneObject&, SceneObject&)> looks[] = {
      [](SceneObject&, SceneObject&) {},
      [](SceneObject& parent, SceneObject&) {
        parent.SetLocalPosition({-0.0f, 0.37f, -0.0f});
      },
      [](SceneObject& parent, SceneObject&) {
        parent.SetLocalAngles({0, 0, 30});
        parent.SetLocalScale({2, -0.5f, 1});
      },
      [](SceneObject& parent, SceneObject&) {
        parent.SetLocalScale({0, 1, 1});
      },
      [=](SceneObject&, SceneObject& box) {
        box.SetLocalScale({kFar, 1, 1});
      },
  };
  const Vec3 centers[] = {Vec3(0), {-0.0f, 0, -0.0f}, {0.25f, 0, 0}};
  const Vec3 places[] = {{1.5f, -2.25f, 0}, {-0.0f, -2, -0.0f}, {0, -0.0f, -0.0f},     {1e30f, -1e-30f, 7},
                         {kFar, 1, 0},      {0, -kFar, 0},      {std::nanf(""), 0, 0}, {-1e-40f, 2, 0}};
  for (std::size_t look = 0; look < std::size(looks); ++look) {
    for (const Vec3 center : centers) {
      SceneObject& parent = NewObject("parent");
      SceneObject& box = parent.AddChild("box");
      looks[look](parent, box);
      auto& trigger = box.Add<Trigger>(Vec3(0.1f), center);
      Frames();
      for (const Vec3 place : places) {
        box.SetLocalPosition(place);
        const auto kept = TriggerWorld::Current().KeptBox(trigger);
        ASSERT_TRUE(kept);
        EXPECT_EQ(bits(kept->center), bits(trigger.WorldBox().center))
            << look << " " << bits(center) << " " << bits(place);
        Frames();
      }
      parent.Destroy();
      Frames();
    }
  }
}

TEST_F(TriggerTest, TheTriggersOfAnObjectWithTwoAreSeenToMoveWithItAndSoIsTheOneLeftWhenTheOtherGoes) {
  Gate("gate", 0);
  SceneObject& pair = NewObject("pair");
  const auto move = [&](float height) {
    pair.SetPosition({0, height, 0});
    Frames();
  };
  pair.SetPosition({0, 2, 0});
  auto& first = pair.Add<Trigger>(Vec3(0.1f), Vec3(0, 0.5f, 0));
  Frames();
  move(1.5f);                                                   // followed while it is alone
  auto& second = pair.Add<Trigger>(Vec3(0.1f), Vec3(5, 0, 0));  // well aside from the gate
  Frames();
  move(1);
  move(-0.5f);  // the first on the gate
  EXPECT_THAT(contacts, ElementsAre("pair>gate"));
  second.SetEnabled(false);
  Frames();
  move(1);
  move(1.5f);
  move(-0.5f);
  EXPECT_THAT(contacts, ElementsAre("pair>gate", "pair>gate"));
  EXPECT_TRUE(first.IsEnabled());
}
