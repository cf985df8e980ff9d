/*
 * Checks which enter, stay and exit callbacks a trigger overlap brings, in what order, and what
 * happens when objects change while the callbacks run. Most tests build a trigger zone and a
 * kinematic mover, attach logs, step and compare the drained lines exactly. The small components
 * defined between the tests act from inside a callback: they destroy, disable, add, throw or step
 * the simulation. Callbacks on one object run in the order its components were added, so the order
 * of Listen and AddComponent calls is part of several tests.
 */
#include <functional>
#include <stdexcept>
#include <utility>

#include "tests/engine/physics/physics_test_support.h"
#include "tests/support/log_capture.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;
using engine::CharacterController;

class TriggerEventsTest : public PhysicsTest {};

TEST_F(TriggerEventsTest, EnterOnceStayEachStepExitOnSeparation) {
  auto zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
  auto mover = Mover("mover", {-5, 0, 0});
  Listen(zone);
  Listen(mover);
  Step();
  EXPECT_EQ(Take(), Lines{});

  mover->transform().set_position({0.5f, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"zone enter mover", "mover enter zone"}));  // the earlier collider first
  // Two steps bring two rounds of stay and no further enter, which shows that stay belongs to the
  // step.
  Step(2);
  EXPECT_EQ(Take(), (Lines{"zone stay mover", "mover stay zone", "zone stay mover", "mover stay zone"}));

  mover->transform().set_position({5, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"zone exit mover", "mover exit zone"}));
  Step();
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(TriggerEventsTest, ActivatingATriggerWhileOverlappingEntersAtTheNextStepOnce) {
  auto mover = Mover("mover", {0, 0, 0});
  auto blade = Box("blade", {0.5f, 0, 0}, {1, 0.2f, 0.2f}, true);
  Listen(blade);
  // Switched off before the first step, so the overlap has not been reported when the blade comes
  // on.
  blade->SetActive(false);
  Step(2);
  EXPECT_EQ(Take(), Lines{});

  blade->SetActive(true);
  EXPECT_EQ(Take(), Lines{});  // nothing before the step
  Step();
  EXPECT_EQ(Take(), Lines{"blade enter mover"});
  Step();
  EXPECT_EQ(Take(), Lines{"blade stay mover"});

  // Switched off mid-overlap: silently gone, so switching on again enters again.
  blade->SetActive(false);
  Step();
  EXPECT_EQ(Take(), Lines{});
  blade->SetActive(true);
  Step();
  EXPECT_EQ(Take(), Lines{"blade enter mover"});

  // Disabling just the collider has to act like deactivating the whole object: no exit, and a new
  // enter once it is back.
  blade->GetComponent<BoxCollider>()->set_enabled(false);
  Step();
  EXPECT_EQ(Take(), Lines{});
  blade->GetComponent<BoxCollider>()->set_enabled(true);
  Step();
  EXPECT_EQ(Take(), Lines{"blade enter mover"});
}

TEST_F(TriggerEventsTest, AnObjectCreatedInsideATriggerEntersAtTheNextStep) {
  auto zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
  Listen(zone);
  Step();
  // The zone has already been through a step, so the newcomer has to be found without either
  // object moving.
  Mover("newcomer", {1, 0, 0});
  Step();
  EXPECT_EQ(Take(), Lines{"zone enter newcomer"});
}

TEST_F(TriggerEventsTest, OnlyPairsWithABodyOrACharacterControllerReport) {
  struct Case {
    const char* name;
    bool otherIsTrigger;
    // What the other object carries: no body, a kinematic body, a dynamic body, or a character
    // controller in place of both body and sphere.
    enum { Static, Kinematic, Dynamic, Controller } other;
    bool reports;
  };
  const Case cases[] = {
      {"static trigger and static solid", false, Case::Static, false},
      {"two static triggers", true, Case::Static, false},
      {"static trigger and kinematic body", false, Case::Kinematic, true},
      {"static trigger and kinematic trigger", true, Case::Kinematic, true},
      {"static trigger and dynamic body", false, Case::Dynamic, true},
      {"static trigger and character controller", false, Case::Controller, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    auto other = Make("other", {0.5f, 0, 0});
    if (c.other == Case::Controller) {
      // The controller is the object's only collider here and needs no Rigidbody to be reported.
      other->AddComponent<CharacterController>();
    } else {
      if (c.other != Case::Static) {
        auto body = other->AddComponent<Rigidbody>();
        body->set_isKinematic(c.other == Case::Kinematic);
        body->set_useGravity(false);
      }
      other->AddComponent<SphereCollider>()->set_isTrigger(c.otherIsTrigger);
    }
    Listen(zone);
    Step();
    // Only whether anything was heard matters here; the exact lines are checked by other tests.
    EXPECT_EQ(Take().empty(), !c.reports);
    // Destroyed at once, because the next case uses the same place and would otherwise overlap
    // these objects as well.
    engine::DestroyImmediate(zone);
    engine::DestroyImmediate(other);
  }
}

TEST_F(TriggerEventsTest, TriggersOnIgnoringLayersReportNothing) {
  const int sight = engine::Layers::Define("TestSight");
  const int shot = engine::Layers::Define("TestShot");
  engine::Physics::IgnoreLayerCollision(sight, shot);
  // Asked with the layers swapped: the setting belongs to the pair, not to an order of arguments.
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(shot, sight));
  EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(sight, sight));
  // Layer numbers end at 31, so 32 is refused with an exception.
  EXPECT_THROW(engine::Physics::IgnoreLayerCollision(sight, 32), std::out_of_range);
  auto eye = Mover("eye", {0, 0, 0}, 3.0f, true);
  auto projectile = Mover("projectile", {1, 0, 0}, 0.2f, true);
  eye->set_layer(sight);
  projectile->set_layer(shot);
  Listen(eye);
  Listen(projectile);
  Step(3);
  EXPECT_EQ(Take(), Lines{});

  // Neither object has moved, so allowing the pair again is enough to make the overlap begin, with
  // an enter for both.
  engine::Physics::IgnoreLayerCollision(sight, shot, false);
  Step();
  EXPECT_EQ(Take(), (Lines{"eye enter projectile", "projectile enter eye"}));
}

// The pair has already begun when the layer changes. While the layers ignore each other it is
// silent but not forgotten, so on return it goes on with stay.
TEST_F(TriggerEventsTest, ALayerChangeBringsNoExitAndNoSecondEnter) {
  const int hidden = engine::Layers::Define("TestHidden");
  engine::Physics::IgnoreLayerCollision(hidden, 0);
  auto zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
  auto mover = Mover("mover", {0, 0, 0});
  Listen(zone);
  Step();
  EXPECT_EQ(Take(), Lines{"zone enter mover"});

  mover->set_layer(hidden);
  Step(2);
  EXPECT_EQ(Take(), Lines{});
  mover->set_layer(0);
  Step();
  EXPECT_EQ(Take(), Lines{"zone stay mover"});
}

// Neither moves, so only the layer change can bring the two together: through the trigger's own
// object or through the body carrying the solid collider.
TEST_F(TriggerEventsTest, AStandingColliderMovedOntoAnInteractingLayerEntersAtTheNextStep) {
  const int hidden = engine::Layers::Define("TestHidden");
  engine::Physics::IgnoreLayerCollision(hidden, 0);
  for (const bool triggerChanges : {true, false}) {
    SCOPED_TRACE(triggerChanges ? "the trigger's layer" : "the body's collider's layer");
    auto zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    auto mover = Mover("mover", {0, 0, 0});
    // The same steps run for both sides, since the change can reach the pair through either
    // object.
    GameObject& changing = triggerChanges ? *zone : *mover;
    // Set before the first step, so this overlap has not begun; that is why an enter follows
    // later, unlike for a pair that was already reported.
    changing.set_layer(hidden);
    Listen(zone);
    Step(3);
    EXPECT_EQ(Take(), Lines{});

    changing.set_layer(0);
    // Two steps, to show that the enter comes once and turns into a stay.
    Step(2);
    EXPECT_EQ(Take(), (Lines{"zone enter mover", "zone stay mover"}));
    engine::DestroyImmediate(zone);
    engine::DestroyImmediate(mover);
  }
}

TEST_F(TriggerEventsTest, SwitchingABodyBetweenKinematicAndDynamicKeepsItsContacts) {
  auto zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
  auto mover = Mover("mover", {0, 0, 0});
  Listen(zone);
  Step();
  auto body = mover->GetComponent<Rigidbody>();
  // Keeps the mover in place while it is dynamic, so the switch is the only thing that could
  // disturb the overlap.
  body->set_useGravity(false);
  body->set_isKinematic(false);
  Step();
  body->set_isKinematic(true);
  Step();
  // One enter, then a stay for each switch: neither direction of the change restarts the pair.
  EXPECT_EQ(Take(), (Lines{"zone enter mover", "zone stay mover", "zone stay mover"}));
}

TEST_F(TriggerEventsTest, ADestroyedColliderGetsNoExitAndNoMoreEvents) {
  auto zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
  auto mover = Mover("mover", {0, 0, 0});
  Listen(zone);
  Listen(mover);
  Step();
  // Drops the enter lines, so anything heard afterwards comes from the destruction.
  Take();
  engine::Destroy(mover);
  Step(3);  // destroyed at the end of the first of these frames, silent from the call on
  EXPECT_EQ(Take(), Lines{});
}

// Deactivates another object when its own object is entered.
class Deactivator : public engine::Component {
 public:
  explicit Deactivator(Ref<GameObject> target) : target_(std::move(target)) {}

 protected:
  // Takes effect inside the callback, while later pairs of the same step are still waiting for
  // delivery.
  void OnTriggerEnter(const Ref<Collider>&) override { target_->SetActive(false); }

 private:
  Ref<GameObject> target_;
};

// Destroys its own object, or its own collider, when it is entered: an item taken by the first
// fighter to reach it.
class TakenOnEnter : public engine::Component {
 public:
  explicit TakenOnEnter(bool colliderOnly) : colliderOnly_(colliderOnly) {}

 protected:
  void OnTriggerEnter(const Ref<Collider>&) override {
    if (colliderOnly_) {
      // Destroys just the collider and leaves the object and its log in place, so the silence
      // cannot come from the listener being gone.
      engine::Destroy(GetComponent<Collider>());
    } else {
      engine::Destroy(gameObject());
    }
  }

 private:
  bool colliderOnly_;
};

TEST_F(TriggerEventsTest, EventsForAColliderDestroyedDuringDispatchAreDropped) {
  for (bool colliderOnly : {false, true}) {
    SCOPED_TRACE(colliderOnly ? "collider destroyed" : "object destroyed");
    auto item = Box("item", {0, 0, 0}, {2, 2, 2}, true);
    Listen(item);
    // Added after the log, so the log still writes the first enter before the item is destroyed.
    item->AddComponent<TakenOnEnter>(colliderOnly);
    auto first = Mover("first", {0, 0, 0});
    auto second = Mover("second", {0.2f, 0, 0});
    Listen(first);
    Listen(second);
    Step();
    // The item is taken halfway through the first pair's event: the rest of it and the second
    // pair are dropped, although the item lives on to the end of the frame.
    EXPECT_EQ(Take(), Lines{"item enter first"});
    Step();
    EXPECT_EQ(Take(), Lines{});
    // In the object case the item is already gone by now, so each reference is tested before it is
    // destroyed.
    for (const auto& object : {item, first, second}) {
      if (object) engine::DestroyImmediate(object);
    }
  }
}

TEST_F(TriggerEventsTest, EventsForAColliderSwitchedOffDuringDispatchAreDropped) {
  // Created first, so that its pair with the box named first comes before its pair with second.
  auto mover = Mover("mover", {0, 0, 0});
  auto first = Box("first", {0, 0, 0}, {2, 2, 2}, true);
  auto second = Box("second", {0, 0, 0}, {2, 2, 2}, true);
  Listen(mover);
  // This box has no log, so its own enter leaves no line; it only switches second off.
  first->AddComponent<Deactivator>(second);
  Listen(second);
  Step();
  // The pair with the earlier collider goes first; its handler switches the later one off.
  EXPECT_EQ(Take(), Lines{"mover enter first"});
  second->SetActive(true);
  Step();
  // The dropped enter was not counted as delivered: once second is active again its pair starts
  // with an enter, while the other pair goes on with stay.
  EXPECT_EQ(Take(), (Lines{"mover stay first", "mover enter second", "second enter mover"}));
}

// Runs an action once, at the first enter its object hears.
class OnFirstEnter : public engine::Component {
 public:
  explicit OnFirstEnter(std::function<void()> action) : action_(std::move(action)) {}

 protected:
  void OnTriggerEnter(const Ref<Collider>&) override {
    // Empties action_ before the call, so an enter that arrives while the action runs cannot start
    // it again. The function itself lives on in the temporary until the call returns.
    if (action_) std::exchange(action_, nullptr)();
  }

 private:
  std::function<void()> action_;
};

TEST_F(TriggerEventsTest, EventsForAColliderTakenOutOfTheWorldDuringDispatchAreDropped) {
  struct Case {
    const char* name;
    void (*takeOut)(const Ref<GameObject>& second);
    // What the step after the removal should bring, which differs only where the collider is back
    // in the world.
    Lines nextStep;
  };
  const Case cases[] = {
      {"collider disabled",
       [](const Ref<GameObject>& second) { second->GetComponent<BoxCollider>()->set_enabled(false); },
       {"mover stay first"}},
      {"collider disabled and enabled again",
       [](const Ref<GameObject>& second) {
         // Off and on within one callback still ends the old overlap: the waiting enter is dropped
         // and the next step begins a new one.
         second->GetComponent<BoxCollider>()->set_enabled(false);
         second->GetComponent<BoxCollider>()->set_enabled(true);
       },
       {"mover stay first", "mover enter second", "second enter mover"}},
      {"object destroyed at once", [](const Ref<GameObject>& second) { engine::DestroyImmediate(second); },
       {"mover stay first"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mover = Mover("mover", {0, 0, 0});
    auto first = Box("first", {0, 0, 0}, {2, 2, 2}, true);
    auto second = Box("second", {0, 0, 0}, {2, 2, 2}, true);
    Listen(mover);
    Listen(second);
    // Runs in the mover's callback for the box named first, while the pair with second is waiting.
    // c refers to an entry of cases, which outlives the component.
    mover->AddComponent<OnFirstEnter>([&c, second] { c.takeOut(second); });
    Step();
    // Taken out by the first pair's event: the mover's pair with it is not heard, now or later.
    EXPECT_EQ(Take(), Lines{"mover enter first"});
    Step();
    EXPECT_EQ(Take(), c.nextStep);
    for (const auto& object : {mover, first, second}) {
      if (object) engine::DestroyImmediate(object);
    }
  }
}

// Switches off the collider that enters its object, then still reads it.
class SwitchesOffWhatEnters : public engine::Component {
 public:
  explicit SwitchesOffWhatEnters(std::vector<std::string>* lines) : lines_(lines) {}

 protected:
  void OnTriggerEnter(const Ref<Collider>& other) override {
    other->set_enabled(false);
    // Reads the collider after disabling it: the reference handed to the callback has to stay
    // usable until the callback returns.
    lines_->push_back("switched off " + other->name());
  }

 private:
  std::vector<std::string>* lines_;
};

TEST_F(TriggerEventsTest, AColliderSwitchedOffByTheCallbackItEntersStaysReadableThere) {
  auto zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
  // Added before the zone's log, so the collider is off by the time that log and the mover's would
  // be called; neither writes a line.
  zone->AddComponent<SwitchesOffWhatEnters>(&lines);
  Listen(zone);
  auto mover = Mover("mover", {0, 0, 0});
  Listen(mover);
  Step();
  EXPECT_EQ(Take(), Lines{"switched off mover"});
  Step();
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(TriggerEventsTest, AStepTakenByACallbackLeavesTheEventsStillToBeDelivered) {
  auto zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
  Listen(zone);
  // Runs a whole step from inside an enter callback. The log was added first, so "zone enter near"
  // is written before the inner step starts.
  zone->AddComponent<OnFirstEnter>([] { engine::Physics::Simulate(kStep); });
  auto near = Mover("near", {0, 0, 0});
  auto far = Mover("far", {1, 0, 0});
  Step();
  // The inner step finds both pairs begun; the outer one goes on with the second enter.
  EXPECT_EQ(Take(), (Lines{"zone enter near", "zone stay near", "zone stay far", "zone enter far"}));
  // Shows that the nested step left the pairs in order: near goes on with stay, and far drops out
  // without an exit.
  far->SetActive(false);
  Step();
  EXPECT_EQ(Take(), Lines{"zone stay near"});
}

// Writes its label and what it heard.
class Says : public engine::Component {
 public:
  // The label tells several listeners on one object apart, which the object's name in TriggerLog
  // could not do.
  Says(std::string label, Lines* lines) : label_(std::move(label)), lines_(lines) {}

 protected:
  void OnTriggerEnter(const Ref<Collider>&) override { lines_->push_back(label_ + " enter"); }
  void OnTriggerStay(const Ref<Collider>&) override { lines_->push_back(label_ + " stay"); }

 private:
  std::string label_;
  Lines* lines_;
};

// Says so, then changes its object's components, at its first enter.
class Changer : public engine::Component {
 public:
  using Change = std::function<void(GameObject&, Lines*)>;
  Changer(Lines* lines, Change change) : lines_(lines), change_(std::move(change)) {}

 protected:
  void OnTriggerEnter(const Ref<Collider>&) override {
    lines_->push_back("changer enter");
    // The change is taken out of change_ before it runs, so it happens once even if the change
    // leads to another enter.
    if (change_) std::exchange(change_, nullptr)(owner(), lines_);
  }

 private:
  Lines* lines_;
  Change change_;
};

// Overrides no callback; it stands among the listeners to show that components which do not listen
// leave the order of the others alone.
class Idle : public engine::Component {};

TEST_F(TriggerEventsTest, ComponentsChangedByAnEarlierCallbackAreHeardAsTheyAreThen) {
  struct Case {
    const char* name;
    // Runs inside the Changer's enter, before the listener labelled later has had its turn.
    Changer::Change change;
    Lines heard;
  };
  const Case cases[] = {
      {"a listener added", [](GameObject& zone, Lines* lines) { zone.AddComponent<Says>("added", lines); },
       {"changer enter", "later enter", "added enter"}},
      {"a plain component added", [](GameObject& zone, Lines*) { zone.AddComponent<Idle>(); },
       {"changer enter", "later enter"}},
      {"the later listener disabled",
       [](GameObject& zone, Lines*) { zone.GetComponent<Says>()->set_enabled(false); },
       {"changer enter", "later enter"}},
      {"the later listener destroyed at the frame's end",
       [](GameObject& zone, Lines*) { engine::Destroy(zone.GetComponent<Says>()); },
       {"changer enter", "later enter"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->AddComponent<Idle>();
    // Placed between idle components and before the later listener, so the change falls in the
    // middle of the walk over the zone's components.
    zone->AddComponent<Changer>(&lines, c.change);
    zone->AddComponent<Idle>();
    zone->AddComponent<Says>("later", &lines);
    auto mover = Mover("mover", {0, 0, 0});
    Step();
    // A listener added during the event hears that same event, after those that were already
    // there.
    EXPECT_EQ(Take(), c.heard);
    engine::DestroyImmediate(zone);
    engine::DestroyImmediate(mover);
  }
}

TEST_F(TriggerEventsTest, ComponentsDestroyedBetweenListenersLeaveEachOtherListenerHeardOnce) {
  auto zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
  auto first = zone->AddComponent<Says>("first", &lines);
  auto idle = zone->AddComponent<Idle>();
  zone->AddComponent<Says>("second", &lines);
  auto third = zone->AddComponent<Says>("third", &lines);
  zone->AddComponent<Says>("fourth", &lines);
  Mover("mover", {0, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Lines{"first enter", "second enter", "third enter", "fourth enter"}));
  // Removes the head of the list, a component that does not listen, and a listener in the middle,
  // so a list that shifted wrongly would skip or repeat second or fourth.
  engine::Destroy(first);
  engine::Destroy(idle);
  engine::Destroy(third);
  Step();
  Take();  // still listed this frame
  Step();
  EXPECT_EQ(Take(), (Lines{"second stay", "fourth stay"}));
  // A listener added after the removals joins at the end and hears the overlap as a stay, since
  // the pair began long before.
  zone->AddComponent<Says>("fifth", &lines);
  Step();
  EXPECT_EQ(Take(), (Lines{"second stay", "fourth stay", "fifth stay"}));
}

TEST_F(TriggerEventsTest, ACompoundReportsToTheBodysObjectAndNamesTheChildCollider) {
  auto fighter = Make("fighter", {0, 0, 0});
  fighter->AddComponent<Rigidbody>()->set_isKinematic(true);
  auto sight = Make("sight", {0, 0, 0}, fighter);
  sight->AddComponent<SphereCollider>(glm::vec3(0.0f), 2.0f)->set_isTrigger(true);
  // The arm touches nothing at z = 10, so it should add no line; only the hand at z = -10 meets
  // the post.
  auto arm = Make("arm", {0, 0, 0}, fighter);
  arm->AddComponent<BoxCollider>(glm::vec3(0.0f, 0.0f, 10.0f), glm::vec3(1.0f));
  auto hand = Make("hand", {0, 0, 0}, fighter);
  hand->AddComponent<BoxCollider>(glm::vec3(0.0f, 0.0f, -10.0f), glm::vec3(1.0f));
  // A static trigger that meets a solid part of the fighter: the body's object is told, while the
  // post is given the hand, the collider that touched it.
  auto post = Box("post", {0, 0, -10}, {0.5f, 0.5f, 0.5f}, true);
  auto crate = Box("crate", {1, 0, 0}, {0.5f, 0.5f, 0.5f});
  Listen(fighter);
  Listen(sight);
  Listen(post);
  Step();
  // The body's own parts never trigger each other; the static crate sets off the sight volume.
  EXPECT_EQ(Take(), (Lines{"sight enter crate", "fighter enter crate", "fighter enter post", "post enter hand"}));
}

TEST_F(TriggerEventsTest, ABodyCarryingOnlyATriggerFliesThroughAndReportsWhatItMeets) {
  auto wall = Box("wall", {5, 0, 0}, {1, 4, 4});
  auto shell = Make("shell", {0, 0, 0});
  auto body = shell->AddComponent<Rigidbody>();
  body->set_useGravity(false);
  // The shell's only collider is a trigger, so the solid wall is reported but does not stop it.
  shell->AddComponent<SphereCollider>(glm::vec3(0.0f), 0.2f)->set_isTrigger(true);
  Listen(shell);
  body->set_velocity({10, 0, 0});
  // One second at 10 units per second carries the shell to about x = 10, past the wall's far face
  // at 5.5.
  Step(50);
  EXPECT_GT(shell->transform().position().x, 9.0f);  // nothing stopped it
  // Reads the log in place and checks only its ends; how many stays lie between depends on the
  // speed and the step.
  EXPECT_EQ(lines.front(), "shell enter wall");
  EXPECT_EQ(lines.back(), "shell exit wall");
}

class Thrower : public engine::Component {
 protected:
  // The exception must not leave the dispatch, or the listeners after this one would not be
  // called.
  void OnTriggerEnter(const Ref<Collider>&) override { throw std::runtime_error("boom"); }
};

TEST_F(TriggerEventsTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  testing_support::LogCapture log;
  auto zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
  // Added before the log, so the exception comes first and the log's line shows that delivery went
  // on.
  zone->AddComponent<Thrower>();
  Listen(zone);
  Mover("mover", {0, 0, 0});
  Step();
  EXPECT_EQ(Take(), Lines{"zone enter mover"});
  // The message names the callback, the object and the exception's text, which is enough to find
  // the handler.
  EXPECT_TRUE(log.Contains("OnTriggerEnter of 'zone' threw: boom"));
}

}  // namespace
}  // namespace physics_test
