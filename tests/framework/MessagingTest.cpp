/*
 * Checks that work queued from another thread and messages announced on the bus run during later
 * frames, in order, and that one callback that throws does not cost the others their turn. The
 * callbacks append characters to the fixture's shared `heard` string, so its text shows both which
 * of them ran and in what sequence. Announced messages wait for Frames(), whereas a high-priority
 * one is delivered inside the call itself.
 */
#include <thread>

#include "framework/MessageBus.h"
#include "framework/utils/DoOnMainThread.h"
#include "support/EngineTest.h"

using namespace Quendral::Utils;

namespace {

class Messaging : public EngineTest {
 public:
  void HearOnce(const Message&) {
    heard += "A";
    MessageBus::Instance()->Unsubscribe(1, *this, &Messaging::HearOnce);
  }
  void Hear(const Message&) { heard += "B"; }

  std::string heard;
};

TEST_F(Messaging, WorkFromAnotherThreadRunsInOrderAndAFailureDefersTheRest) {
  DoOnMainThread::Instance()->Initial();
  std::thread([&] {
    DoOnMainThread::QueueOnMainThread([&] { heard += "1"; });
    DoOnMainThread::QueueOnMainThread([] { throw std::runtime_error("broken"); });
    DoOnMainThread::QueueOnMainThread([&] { DoOnMainThread::QueueOnMainThread([&] { heard += "3"; }); });
    DoOnMainThread::QueueOnMainThread([&] { heard += "2"; });
  }).join();
  // The first pass runs "1" and stops at the throw, leaving two items queued. In the second pass
  // the nested call puts "3" behind the waiting "2", hence "123".
  Frames();
  EXPECT_EQ(heard, "1");
  Frames();
  EXPECT_EQ(heard, "123");
  EXPECT_EQ(std::exchange(log.exceptions, {}).size(), 1u);
}

TEST_F(Messaging, AFailingOrDestroyedListenerDoesNotKeepAMessageFromTheOthers) {
  MessageBus& bus = *MessageBus::Instance();
  SceneObject& doomed = NewObject();
  bus.Subscribe(1, doomed, [&](const Message&) { heard += "gone"; });
  bus.Subscribe(1, *this, [](const Message&) { throw std::runtime_error("broken"); });
  bus.Subscribe(1, *this, [&](const Message& message) { heard += *message.DataAs<char>(); });
  doomed.DestroyNow();
  MessageBus::Annouce(Message(1, 'x'));
  MessageBus::Annouce(Message(2, '-'));
  MessageBus::Annouce(Message(1, 'y'));
  EXPECT_EQ(heard, "");
  Frames();
  EXPECT_EQ(heard, "xy");
}

TEST_F(Messaging, TheBusIsInitialisedOnceByItsFirstUseOrItsStart) {
  MessageBus& bus = *MessageBus::Instance();
  EXPECT_FALSE(bus.isInit);
  bus.Subscribe(1, *this, [&](const Message& message) { heard += *message.DataAs<char>(); });
  EXPECT_TRUE(bus.isInit);
  MessageBus::Annouce(Message(1, 'a'));
  Frames();
  EXPECT_EQ(heard, "a") << "starting after its first use keeps what was announced";

  Restart();
  // Fetching the instance and sending do not initialise the bus; here its own start during the
  // frame does.
  MessageBus::Instance()->SendMessage(Message(1, 'b'), false);
  Frames();
  EXPECT_TRUE(MessageBus::Instance()->isInit) << "by its start";

  Restart();
  MessageBus& fresh = *MessageBus::Instance();
  fresh.SendMessage(Message(1, 'c'), false);
  // Subscribing is the first use and initialises the bus, which discards the 'c' already queued,
  // so `heard` keeps its old "a".
  fresh.Subscribe(1, *this, [&](const Message& message) { heard += *message.DataAs<char>(); });
  Frames();
  EXPECT_EQ(heard, "a") << "what was queued before the first use is dropped";
}

TEST_F(Messaging, UnsubscribingDuringADeliveryPassesOverTheNextListenerOnce) {
  Messaging& self = *this;
  MessageBus& bus = *MessageBus::Instance();
  bus.Subscribe(1, self, &Messaging::HearOnce);
  bus.Subscribe(1, self, &Messaging::Hear);
  bus.Subscribe(1, self, [&](const Message&) { heard += "C"; });
  MessageBus::AnnouceHighPriorityMessage(Message(1));
  MessageBus::AnnouceHighPriorityMessage(Message(1));
  // In the first delivery A removes itself, B slides into its place and is passed over, giving
  // "AC". The second delivery finds B and C in the list, giving "BC".
  EXPECT_EQ(heard, "ACBC");
}

TEST_F(Messaging, ASlowListenerSpreadsMessagesOverFrames) {
  MessageBus::Instance()->Subscribe(1, *this, [&](const Message&) {
    heard += "x";
    options.virtualClock->Advance(0.02);
  });
  for (int i = 0; i < 3; ++i) MessageBus::Annouce(Message(1));
  // A delivery takes 0.02 s of virtual time, which uses up the frame, so two frames handle two of
  // the three messages.
  Frames(2);
  EXPECT_EQ(heard, "xx");
}

}  // namespace
