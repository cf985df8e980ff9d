/*
 * Checks the observer hub: how callbacks are registered under a topic, in what order a
 * notification reaches them, and what happens when one throws or changes the topic being walked.
 * Listeners append to a shared list of strings, so comparing that list shows both which callbacks
 * ran and their order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/observer.h"

namespace {

using Utils::Pattern::Observer;
using Callback = Observer::CallBackObserver;

struct Listener {
  std::vector<std::string>* calls;
  std::string name;
  void OnSignal(const std::any& data) {
    // Writes "a" for a notification without data and "a:x" for the string x. The payload must be a
    // std::string; a string literal would make any_cast throw.
    calls->push_back(name + (data.has_value() ? ":" + std::any_cast<std::string>(data) : ""));
  }
  void Other(const std::any&) { calls->push_back(name + ".Other"); }
  void Throw(const std::any&) { throw std::runtime_error("listener failed"); }
};

class ObserverTest : public ::testing::Test {
 protected:
  Observer& hub = Observer::Instance();
  std::vector<std::string> calls;
};

// A callback is identified by its object and method together, so three additions leave two
// entries. An equal callback built anew is enough to remove one.
TEST_F(ObserverTest, SameMethodOfSameObjectIsOneEntry) {
  Listener a{&calls, "a"};
  hub.AddObserver("T", Callback(&a, &Listener::OnSignal));
  hub.AddObserver("T", Callback(&a, &Listener::OnSignal));
  hub.AddObserver("T", Callback(&a, &Listener::Other));
  hub.Notify("T");
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a.Other"}));

  hub.RemoveObserver("T", Callback(&a, &Listener::OnSignal));
  calls.clear();
  hub.Notify("T", std::string("x"));
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Other"}));
}

// Both calls create the topic on first use, so at() finds an entry with no observers instead of
// throwing.
TEST_F(ObserverTest, RemovingUnknownOrNotifyingEmptyTopicLeavesAnEmptyEntry) {
  Listener a{&calls, "a"};
  hub.RemoveObserver("never used", Callback(&a, &Listener::OnSignal));
  hub.Notify("nobody listens");
  EXPECT_EQ(hub.dictObserver().at("never used").Count(), 0u);
  EXPECT_EQ(hub.dictObserver().at("nobody listens").Count(), 0u);
  EXPECT_TRUE(calls.empty());
}

// The throwing listener comes first, so an empty list shows that the second one was never reached.
TEST_F(ObserverTest, ErrorEndsTheNotificationAndReachesTheSender) {
  Listener a{&calls, "a"}, b{&calls, "b"};
  hub.AddObserver("T", Callback(&a, &Listener::Throw));
  hub.AddObserver("T", Callback(&b, &Listener::OnSignal));
  EXPECT_THROW(hub.Notify("T"), std::runtime_error);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ObserverTest, ChangingTheNotifiedTopicFailsTheWalkButOtherTopicsNest) {
  struct Nester {
    Observer* hub;
    std::vector<std::string>* calls;
    void OnEnemyDead(const std::any&) {
      calls->push_back("EnemyDead");
      // The inner notification runs to its end before this line returns, which puts "EndFight"
      // between the two outer entries.
      hub->Notify("EndFight");
      calls->push_back("EnemyDead done");
    }
    void OnEndFight(const std::any&) { calls->push_back("EndFight"); }
    // Changes the topic that is being walked. The removal itself goes through, but the walk then
    // fails before reaching the next listener.
    void SelfRemove(const std::any&) { hub->RemoveObserver("Outer", Observer::CallBackObserver(this, &Nester::SelfRemove)); }
  } nester{&hub, &calls};
  Listener after{&calls, "after"};

  hub.AddObserver("EnemyDead", Callback(&nester, &Nester::OnEnemyDead));
  hub.AddObserver("EndFight", Callback(&nester, &Nester::OnEndFight));
  hub.Notify("EnemyDead");
  EXPECT_EQ(calls, (std::vector<std::string>{"EnemyDead", "EndFight", "EnemyDead done"}));

  calls.clear();
  hub.AddObserver("Outer", Callback(&nester, &Nester::SelfRemove));
  hub.AddObserver("Outer", Callback(&after, &Listener::OnSignal));
  EXPECT_THROW(hub.Notify("Outer"), Utils::Pattern::CollectionModifiedError);
  EXPECT_TRUE(calls.empty());
}

// Call order is not simply the order of addition: c takes the place a left and is therefore called
// before b.
TEST_F(ObserverTest, FreedPlaceIsTakenByALaterAddition) {
  Listener a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
  hub.AddObserver("T", Callback(&a, &Listener::OnSignal));
  hub.AddObserver("T", Callback(&b, &Listener::OnSignal));
  hub.RemoveObserver("T", Callback(&a, &Listener::OnSignal));
  hub.AddObserver("T", Callback(&c, &Listener::OnSignal));
  hub.Notify("T");
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "b"}));
}

}  // namespace
