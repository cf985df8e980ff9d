/*
 * Exercises how objects and components end: what a reference reports after a destroy, which
 * callbacks run and in which frame, and when the memory goes. A typical test builds objects with
 * the fixture's helpers, asks for a destroy, calls Step so that it takes effect, then reads the
 * journal. DestroyImmediate needs no such step. The last two tests run their own runtime and watch
 * memory through weak pointers, so they must let go of their own references first.
 */
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/recording_component.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Ref;

struct Bot : engine::Component {
  int experience = 0;
  std::string title;
  engine::Routine Idle() {
    for (;;) co_await engine::NextFrame();
  }
};

class ObjectLifetimeTest : public CoreTest {};

TEST_F(ObjectLifetimeTest, DestroyedReferencesAreNoneWhileTheirDataStaysReadable) {
  auto object = Make("bot");
  auto bot = object->AddComponent<Bot>();
  bot->experience = 250;
  bot->title = "veteran";
  // A second reference, typed as the base, shows that the destroyed state belongs to the object
  // and not to the one reference used to reach it.
  Ref<engine::Component> asBase = bot;

  engine::Destroy(object);
  runtime.Step();

  EXPECT_FALSE(bot);
  EXPECT_TRUE(bot == nullptr);
  EXPECT_TRUE(asBase == nullptr);
  EXPECT_FALSE(object);
  // The reference already compares equal to none, yet it still reaches the data the component had
  // when it was destroyed.
  EXPECT_EQ(bot->experience, 250);
  EXPECT_EQ(bot->title, "veteran");
  EXPECT_EQ(object->name(), "bot");
  // Every destroyed reference equals none, and so each other.
  EXPECT_TRUE(bot == object);
  EXPECT_TRUE(bot == Ref<Bot>());
}

TEST_F(ObjectLifetimeTest, LiveReferencesCompareByIdentityAcrossTypes) {
  auto object = Make("a");
  auto bot = object->AddComponent<Bot>();
  auto other = Make("b")->AddComponent<Bot>();
  Ref<engine::Component> asBase = bot;
  EXPECT_TRUE(asBase == bot);
  EXPECT_FALSE(asBase == other);
  EXPECT_FALSE(bot == nullptr);
  EXPECT_TRUE(object->GetComponent<Bot>() == bot);
}

// Per-bot records keyed by reference must stay apart after the bots are destroyed, though every
// destroyed reference compares equal to none.
TEST_F(ObjectLifetimeTest, HashedContainersKeepDestroyedReferencesApart) {
  std::unordered_map<Ref<Bot>, int> experience;
  // The load factor is raised before the rehash, since the table adds buckets to stay under it.
  // Five entries remain far below 1000, so the inserts do not split the bucket again.
  experience.max_load_factor(1000.0f);  // one bucket: every lookup compares keys
  experience.rehash(1);
  std::vector<Ref<Bot>> bots;
  for (int i = 0; i < 5; ++i) {
    bots.push_back(Make("bot")->AddComponent<Bot>());
    experience[bots.back()] = 100 * i;
  }
  for (const auto& bot : bots) engine::Destroy(bot->gameObject());
  runtime.Step();
  ASSERT_EQ(experience.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(experience.at(bots[static_cast<std::size_t>(i)]), 100 * i);
  // Writing through a destroyed key must find the entry made while the bot was alive. A sixth
  // entry would mean that the key's hash or equality had changed with the destroy.
  experience[bots[0]] = 7;
  EXPECT_EQ(experience.size(), 5u);
  // The container's key equality is stricter than ==: an empty reference equals a destroyed one
  // under ==, but it must not find that bot's record.
  EXPECT_EQ(experience.count(Ref<Bot>()), 0u);
}

TEST_F(ObjectLifetimeTest, EngineOperationsOnADestroyedObjectThrowTheDestroyedError) {
  auto parent = Make("parent");
  auto object = Make("victim");
  auto bot = object->AddComponent<Bot>();
  engine::Destroy(object);
  runtime.Step();
  ASSERT_FALSE(object);

  // Each call is wrapped in a lambda so that it runs inside EXPECT_THROW below, with its name
  // printed when the expected error does not come.
  const std::vector<std::pair<std::string, std::function<void()>>> operations = {
      {"SetActive", [&] { object->SetActive(false); }},
      {"transform", [&] { object->transform(); }},
      {"AddComponent", [&] { object->AddComponent<Bot>(); }},
      {"GetComponent", [&] { object->GetComponent<Bot>(); }},
      {"GetComponents", [&] { object->GetComponents<Bot>(); }},
      {"GetComponentInChildren", [&] { object->GetComponentInChildren<Bot>(true); }},
      {"GetComponentsInChildren", [&] { object->GetComponentsInChildren<Bot>(true); }},
      {"GetComponentInParent", [&] { object->GetComponentInParent<Bot>(); }},
      {"component transform", [&] { bot->transform(); }},
      {"component GetComponent", [&] { bot->GetComponent<Bot>(); }},
      {"StartCoroutine", [&] { bot->StartCoroutine(bot->Idle()); }},
      {"Invoke", [&] { bot->Invoke("Anything", 1.0f); }},
      {"set_enabled", [&] { bot->set_enabled(false); }},
      {"create a child", [&] { GameObject::Create("child", object->transformRef()); }},
      {"SetParent under it", [&] { parent->transform().SetParent(object->transformRef()); }},
  };
  for (const auto& [name, operation] : operations) {
    EXPECT_THROW(operation(), engine::DestroyedObjectError) << name;
  }
  // Instantiate stands outside the table because it reports a destroyed source with a different
  // error type.
  EXPECT_THROW(engine::Instantiate(object), engine::NullReferenceError);
  // Nothing was created or moved by the failed calls.
  EXPECT_FALSE(parent->transform().parent());
}

TEST_F(ObjectLifetimeTest, OperationsOnADestroyedComponentOfALiveObjectThrow) {
  auto object = Make("holder");
  auto bot = object->AddComponent<Bot>();
  engine::Destroy(bot);
  runtime.Step();
  ASSERT_TRUE(object);
  ASSERT_FALSE(bot);
  // The live holder no longer finds the component, while the old reference still names it and its
  // engine calls throw.
  EXPECT_FALSE(object->GetComponent<Bot>());
  EXPECT_THROW(bot->transform(), engine::DestroyedObjectError);
  EXPECT_THROW(bot->GetComponent<Bot>(), engine::DestroyedObjectError);
  EXPECT_THROW(bot->StartCoroutine(bot->Idle()), engine::DestroyedObjectError);
  EXPECT_THROW(bot->Invoke("Anything", 1.0f), engine::DestroyedObjectError);
}

TEST_F(ObjectLifetimeTest, DestroyTakesEffectAtTheEndOfTheFrameWithChildren) {
  auto root = Recorded("root");
  auto child = Recorded("child", root->gameObject());
  auto grandchild = Recorded("grandchild", child->gameObject());
  auto watcher = Recorded("watcher");
  bool liveInLateUpdate = false;
  // The request is made in the middle of frame 1, so the rest of that frame shows what a pending
  // destroy still allows.
  root->On("Update", [&](Recorder&) { engine::Destroy(root->gameObject()); });
  // LateUpdate follows the Update that asked for the destroy, so this samples the three references
  // while the request is pending.
  watcher->On("LateUpdate", [&](Recorder&) { liveInLateUpdate = root && child && grandchild; });

  runtime.Step();
  EXPECT_TRUE(liveInLateUpdate);
  EXPECT_FALSE(root);
  EXPECT_FALSE(child);
  EXPECT_FALSE(grandchild);
  EXPECT_TRUE(watcher);
  // Everything below is disabled before anything is destroyed; all of it in frame 1.
  EXPECT_EQ(journal.Texts("On"),
            (std::vector<std::string>{"root.OnEnable", "child.OnEnable", "grandchild.OnEnable",
                                      "watcher.OnEnable", "root.OnDisable", "child.OnDisable",
                                      "grandchild.OnDisable", "root.OnDestroy", "child.OnDestroy",
                                      "grandchild.OnDestroy"}));
  EXPECT_EQ(journal.FrameOf("grandchild.OnDestroy"), 1);

  runtime.Step();
  // Both counts were reached in frame 1 and must not grow in frame 2. The child's Update was not
  // cancelled by the pending destroy of its root.
  EXPECT_EQ(journal.Count("root.Update"), 1);
  EXPECT_EQ(journal.Count("child.Update"), 1);
}

TEST_F(ObjectLifetimeTest, DestroyingOneComponentLeavesItsObjectAndSiblings) {
  auto object = Make("holder");
  auto first = Record(object, "first");
  auto second = Record(object, "second");
  engine::Destroy(first);
  EXPECT_TRUE(first);  // until the end of the frame
  runtime.Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_TRUE(object);
  // With the first recorder gone, the lookup by type falls through to the next one on the same
  // object.
  EXPECT_EQ(object->GetComponent<Recorder>(), second);
  // The destroy was asked for before the step, yet the component still gets its Update in that
  // frame.
  EXPECT_EQ(journal.Count("first.Update"), 1);
  EXPECT_EQ(journal.Count("first.OnDestroy"), 1);
  runtime.Step();
  EXPECT_EQ(journal.Count("first.Update"), 1);
  EXPECT_EQ(journal.Count("second.Update"), 2);
}

TEST_F(ObjectLifetimeTest, TheTransformCannotBeDestroyedAlone) {
  auto object = Make("a");
  // The refusal comes from the Destroy call itself, so no step is needed to see it.
  EXPECT_THROW(engine::Destroy(object->transformRef()), std::invalid_argument);
}

TEST_F(ObjectLifetimeTest, OnDestroyOnlyForComponentsWhoseAwakeRan) {
  auto root = Recorded("root");
  auto hidden = Make("hidden", root->gameObject());
  // The object is made inactive before its recorder is added, so that recorder never wakes. The
  // one on "below" stays asleep because an ancestor is inactive.
  hidden->SetActive(false);
  Record(hidden);
  Recorded("below", hidden);
  auto neverActive = Make("never");
  neverActive->SetActive(false);
  auto lone = Record(neverActive);

  engine::Destroy(root->gameObject());
  // Here the component alone is destroyed, on an inactive object that itself stays.
  engine::Destroy(lone);
  runtime.Step();

  EXPECT_EQ(journal.Count("root.OnDestroy"), 1);
  // The filter takes any line of that recorder, so an empty result rules out Awake and OnDisable
  // as well as OnDestroy.
  EXPECT_EQ(journal.Texts("hidden."), std::vector<std::string>{});
  EXPECT_EQ(journal.Texts("below."), std::vector<std::string>{});
  EXPECT_EQ(journal.Texts("never."), std::vector<std::string>{});
  EXPECT_FALSE(lone);
}

TEST_F(ObjectLifetimeTest, DestroyTwiceRunsOnDestroyOnce) {
  auto recorder = Recorded("twice");
  engine::Destroy(recorder->gameObject());
  engine::Destroy(recorder->gameObject());
  // Asking for the component on top of its object is a third request for the same end. The
  // reference is still usable because nothing has been destroyed before the step.
  engine::Destroy(recorder);
  runtime.Step();
  runtime.Step();
  EXPECT_EQ(journal.Count("twice.OnDestroy"), 1);
  EXPECT_EQ(journal.Count("twice.OnDisable"), 1);
}

TEST_F(ObjectLifetimeTest, ObjectsDestroyedFromOnDestroyGoInTheSameFrame) {
  auto first = Recorded("first");
  auto second = Recorded("second");
  // This request arrives while the end-of-frame destruction is already running. That pass must
  // pick it up itself, or second would survive into frame 2.
  first->On("OnDestroy", [&](Recorder&) { engine::Destroy(second->gameObject()); });
  engine::Destroy(first->gameObject());
  runtime.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(journal.FrameOf("second.OnDestroy"), 1);
}

TEST_F(ObjectLifetimeTest, DestroyImmediateRunsTheEndCallbacksAtOnce) {
  auto recorder = Recorded("now");
  // One full frame first, so the recorder is enabled and started when it is destroyed.
  runtime.Step();
  engine::DestroyImmediate(recorder->gameObject());
  EXPECT_FALSE(recorder);
  EXPECT_EQ(journal.Texts("On"), (std::vector<std::string>{"now.OnEnable", "now.OnDisable", "now.OnDestroy"}));
  // The object has left the scene without another step.
  EXPECT_TRUE(runtime.ActiveScene()->roots().empty());
}

TEST_F(ObjectLifetimeTest, DestroyImmediateOfItsOwnObjectFromAnUpdateIsSafe) {
  auto recorder = Recorded("self");
  auto later = Recorded("later");
  // The hook works through its argument and captures no reference, which would otherwise keep the
  // component alive.
  recorder->On("Update", [](Recorder& self) { engine::DestroyImmediate(self.gameObject()); });
  // Drops the test's own reference, so that nothing in the test holds the component while its
  // Update destroys it.
  recorder.Reset();
  runtime.Step();
  runtime.Step();
  EXPECT_EQ(journal.Count("self.Update"), 1);
  EXPECT_EQ(journal.Count("self.OnDestroy"), 1);
  // One Update per frame for the neighbour: removing an object in the middle of the Update stage
  // must not make the loop skip the one after it.
  EXPECT_EQ(journal.Count("later.Update"), 2);
}

}  // namespace
}  // namespace core_test

namespace {

// A component that refers to its own object and to its parent, as many game components do.
class HoldsOwnObject : public engine::Component {
 public:
  // Closes a loop: the object holds this component and the component holds the object, so plain
  // reference counting would never free the pair.
  engine::Ref<engine::GameObject> self;
  engine::Ref<engine::GameObject> parent;
};

TEST(ObjectMemoryTest, DestroyedObjectsReferringToThemselvesAreFreed) {
  engine::Runtime runtime;
  // Weak pointers watch the memory without keeping it alive.
  std::weak_ptr<engine::Object> parentMemory, childMemory;
  {
    // The inner scope ends the test's strong references before the step, leaving just those the
    // objects hold among themselves.
    auto parent = engine::GameObject::Create("parent");
    auto child = engine::GameObject::Create("child", parent->transformRef());
    auto holder = child->AddComponent<HoldsOwnObject>();
    holder->self = child;
    holder->parent = parent;
    parentMemory = parent.owner();
    childMemory = child.owner();
    // Destroying the parent takes the child along, so both loops must come apart from this one
    // call.
    engine::Destroy(parent);
  }
  runtime.Step();
  EXPECT_TRUE(parentMemory.expired());
  EXPECT_TRUE(childMemory.expired());
}

}  // namespace

namespace {

// Two fighters' components that refer to each other, as a status and its owner do.
class Partner : public engine::Component {
 public:
  engine::Ref<Partner> other;
  int experience = 0;

 protected:
  // The map is given this one field; another reference added to the class needs its own Remap call
  // here.
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(other); }
};

TEST(ObjectMemoryTest, DestroyedCyclesStayReadableUntilTheNextSceneLoadThenGo) {
  engine::Runtime runtime;
  // The scenes build nothing, so the objects under test are the ones made below.
  runtime.RegisterScene(0, "fight", [](engine::Scene&) {});
  runtime.RegisterScene(1, "lobby", [](engine::Scene&) {});
  // This load is stepped through before the two objects are made, so the later load is the first
  // one after their destruction.
  runtime.LoadScene(0);
  runtime.Step();
  std::weak_ptr<engine::Object> memory;
  engine::Ref<Partner> kept;
  {
    auto a = engine::GameObject::Create("a")->AddComponent<Partner>();
    auto b = engine::GameObject::Create("b")->AddComponent<Partner>();
    a->other = b;
    b->other = a;
    a->experience = 12;
    memory = a.owner();
    // Holds b strongly while a is watched weakly; after the scope, the path to a runs through b's
    // reference to it.
    kept = b;
    engine::Destroy(a->gameObject());
    engine::Destroy(b->gameObject());
  }
  runtime.Step();
  EXPECT_FALSE(kept);
  // Follows kept to b and from b to a, both destroyed, and still reads the value set before.
  EXPECT_EQ(kept->other->experience, 12) << "a destroyed partner's data stays readable";

  // From here a and b are held by nothing in the test but each other, so what frees them must be
  // the load.
  kept.Reset();
  runtime.LoadScene(1);
  runtime.Step();
  EXPECT_TRUE(memory.expired()) << "the cycle is released by the next single-mode load";
}

}  // namespace
