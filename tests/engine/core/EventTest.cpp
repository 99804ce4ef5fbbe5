/*
 * Exercises an event whose listener list changes, including from within its own listeners.
 * Connections belong to a tracked owner and end with it.
 */
#include <gmock/gmock.h>

#include "engine/core/Event.h"

namespace {

struct Counter : Tracked {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
  int total = 0;
};

}  // namespace

TEST(EventTest, DisconnectionTakesOneConnectionOfThatMethodAndOwner) {
  Event<int> event;
  Counter one, other;
  for (Counter* counter : {&one, &one, &other}) event.Connect(*counter, &Counter::Add);
  // Subtract was never connected, so this removes nothing; the next line removes one of the two
  // equal Add connections.
  event.Disconnect(one, &Counter::Subtract);
  event.Disconnect(one, &Counter::Add);
  event.Raise(3);
  EXPECT_EQ(one.total, 3);
  EXPECT_EQ(other.total, 3);
}

TEST(EventTest, ListenersMayChangeTheListAndDestroyOwnersWhileItIsRaised) {
  Event<int> event;
  Counter remover, added;
  auto doomed = std::make_unique<Counter>();
  event.Connect(remover, [&](int) {
    event.Disconnect(remover);
    event.Connect(added, &Counter::Add);
    ++remover.total;
  });
  event.Connect(*doomed, [&](int) { doomed.reset(); });
  event.Connect(*doomed, &Counter::Add);

  event.Raise(1);
  event.Raise(10);
  // The removed listener heard only the first raise and the one added during it only the second,
  // while destroying the owner also silenced its second listener.
  EXPECT_EQ(remover.total, 1);
  EXPECT_EQ(added.total, 10);
  EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(EventTest, AListenerMayDestroyTheEventItself) {
  auto event = std::make_unique<Event<int>>();
  Counter counter;
  event->Connect(counter, [&](int) { event.reset(); });
  event->Connect(counter, &Counter::Add);
  event->Raise(1);
  // Once the event is gone, the remaining listeners are not called.
  EXPECT_EQ(counter.total, 0);
}
