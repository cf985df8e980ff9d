/*
 * Looks components up by type on one object, down through its children, up through its parents and
 * across the loaded scenes. Small trees of Fighter, Boss and Crate components are built with Make,
 * and the results are told apart by handle, by health value or by the name of the owning object.
 * Destruction and scene loading are requested first and take effect in runtime.Step(), whereas
 * SetActive shows in the very next lookup.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/recording_component.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Ref;

// Not derived from engine::Component, so GetComponent<IDamageable>() has to look at the dynamic
// type of each candidate.
struct IDamageable {
  virtual ~IDamageable() = default;
  virtual int health() const = 0;
};

struct Fighter : engine::Component, IDamageable {
  explicit Fighter(int hp = 100) : hp_(hp) {}
  int health() const override { return hp_; }
  int hp_;
};

// Matches lookups for Boss, Fighter and IDamageable alike. Its health of 500 tells it from a
// default Fighter with 100.
struct Boss : Fighter {
  Boss() : Fighter(500) {}
};

// Neither a Fighter nor an IDamageable, so it must be passed over in lookups for those.
struct Crate : engine::Component {};

// Names of the objects the found components sit on, in order.
template <class T>
std::vector<std::string> Owners(const std::vector<Ref<T>>& found) {
  std::vector<std::string> names;
  // T may be an interface without name(), so the handle is first turned into a Component handle.
  for (const auto& ref : found) names.push_back(ref.template As<engine::Component>()->name());
  return names;
}

using Names = std::vector<std::string>;

class ComponentLookupTest : public CoreTest {};

TEST_F(ComponentLookupTest, GetComponentFindsInterfacesAndBaseClassesByDynamicType) {
  auto object = Make("arena");
  object->AddComponent<Crate>();
  auto boss = object->AddComponent<Boss>();
  auto fighter = object->AddComponent<Fighter>(80);

  auto damageable = object->GetComponent<IDamageable>();
  ASSERT_TRUE(damageable);
  // Crate does not match and Boss was added before the plain Fighter, so the answer is 500 and not
  // 80.
  EXPECT_EQ(damageable->health(), 500);
  EXPECT_EQ(object->GetComponent<Fighter>(), boss);
  EXPECT_EQ(object->GetComponent<Boss>(), boss);
  EXPECT_EQ(object->GetComponents<Fighter>().size(), 2u);
  // The list follows the order of adding: index 0 is the boss with 500, index 1 the fighter with
  // 80.
  EXPECT_EQ(object->GetComponents<IDamageable>()[1]->health(), 80);
  // No Transform was added here; the object has one from its creation.
  EXPECT_TRUE(object->GetComponent<engine::Transform>());
  // Asking a component searches the object it sits on, so the fighter finds its sibling Crate.
  EXPECT_EQ(fighter->GetComponent<Crate>(), object->GetComponent<Crate>());

  auto plain = Make("plain")->AddComponent<Fighter>();
  // A match goes from derived type to base, not back: a plain Fighter is no Boss.
  EXPECT_FALSE(plain->GetComponent<Boss>());
  EXPECT_TRUE(plain.As<IDamageable>());
  EXPECT_FALSE(plain.As<Boss>());

  // Each type's answer is remembered: later objects of the same types are read the same way.
  auto again = Make("again");
  again->AddComponent<Fighter>(60);
  again->AddComponent<Crate>();
  EXPECT_EQ(again->GetComponent<IDamageable>()->health(), 60);
  EXPECT_EQ(again->GetComponents<IDamageable>().size(), 1u);
  EXPECT_FALSE(again->GetComponent<Boss>());
}

TEST_F(ComponentLookupTest, AComponentAwaitingDestructionIsFoundUntilTheEndOfTheFrame) {
  auto object = Make("a");
  auto first = object->AddComponent<Fighter>(1);
  auto second = object->AddComponent<Fighter>(2);
  // Destroy is deferred, so first still wins over second until Step has finished the frame.
  engine::Destroy(first);
  EXPECT_EQ(object->GetComponent<Fighter>(), first);
  runtime.Step();
  EXPECT_EQ(object->GetComponent<Fighter>(), second);
  EXPECT_EQ(object->GetComponents<Fighter>().size(), 1u);
}

class ChildrenLookupTest : public ComponentLookupTest {
 protected:
  // root
  //   left          (Fighter)
  //     leftLeaf    (Boss)
  //   hidden        inactive (Fighter)
  //     hiddenLeaf  (Fighter)
  //   right         (Fighter)
  void SetUp() override {
    root = Make("root");
    left = Make("left", root);
    left->AddComponent<Fighter>();
    Make("leftLeaf", left)->AddComponent<Boss>();
    hidden = Make("hidden", root);
    hidden->AddComponent<Fighter>();
    Make("hiddenLeaf", hidden)->AddComponent<Fighter>();
    // Only this object's own flag is cleared; hiddenLeaf keeps its flag set but is no longer
    // active in the hierarchy.
    hidden->SetActive(false);
    Make("right", root)->AddComponent<Fighter>();
  }
  Ref<GameObject> root, left, hidden;
};

TEST_F(ChildrenLookupTest, GetComponentInChildrenSearchesSelfThenChildrenDepthFirst) {
  EXPECT_EQ(root->GetComponentInChildren<Fighter>()->name(), "left");
  EXPECT_EQ(left->GetComponentInChildren<Boss>()->name(), "leftLeaf");
  // Depth first puts leftLeaf ahead of right; a search level by level would give left, right,
  // leftLeaf.
  EXPECT_EQ(Owners(root->GetComponentsInChildren<Fighter>()), (Names{"left", "leftLeaf", "right"}));
  // Passing true lets inactive objects in, and they take their normal place in the walk, between
  // leftLeaf and right.
  EXPECT_EQ(Owners(root->GetComponentsInChildren<IDamageable>(true)),
            (Names{"left", "leftLeaf", "hidden", "hiddenLeaf", "right"}));
}

TEST_F(ChildrenLookupTest, InactiveObjectsAreSkippedUnlessIncluded) {
  // The starting object is held to the same rule as its children, so an inactive start yields
  // nothing.
  EXPECT_FALSE(hidden->GetComponentInChildren<Fighter>());
  EXPECT_EQ(hidden->GetComponentInChildren<Fighter>(true)->name(), "hidden");
  EXPECT_TRUE(hidden->GetComponentsInChildren<Fighter>().empty());
  EXPECT_EQ(Owners(hidden->GetComponentsInChildren<Fighter>(true)), (Names{"hidden", "hiddenLeaf"}));
  // An active child under an inactive parent is inactive in hierarchy.
  auto leaf = hidden->transform().GetChild(0)->gameObject();
  EXPECT_TRUE(leaf->activeSelf());
  EXPECT_FALSE(leaf->GetComponentInChildren<Fighter>());
}

TEST_F(ChildrenLookupTest, GetComponentInParentWalksUpFromSelf) {
  auto leaf = left->transform().GetChild(0)->gameObject();
  EXPECT_EQ(leaf->GetComponentInParent<Fighter>()->name(), "leftLeaf");
  auto bare = Make("bare", leaf);
  // The nearest ancestor wins: leftLeaf is reached before left, and the Boss health of 500
  // confirms it.
  EXPECT_EQ(bare->GetComponentInParent<Fighter>()->name(), "leftLeaf");
  EXPECT_EQ(bare->GetComponentInParent<IDamageable>()->health(), 500);
  // With no Crate on the way up, the walk runs past the root and returns an empty handle.
  EXPECT_FALSE(bare->GetComponentInParent<Crate>());
}

class FindObjectTest : public ComponentLookupTest {
 protected:
  void SetUp() override {
    runtime.RegisterScene(1, "one", [this](engine::Scene&) { Make("in one")->AddComponent<Fighter>(1); });
    runtime.RegisterScene(2, "two", [this](engine::Scene&) {
      Make("in two")->AddComponent<Boss>();
      auto off = Make("off in two");
      off->AddComponent<Crate>();
      off->SetActive(false);
    });
  }
};

TEST_F(FindObjectTest, FindsOverEveryLoadedSceneAndTheKeptAliveSetInLoadOrder) {
  auto kept = Make("kept");
  kept->AddComponent<Fighter>(7);
  engine::DontDestroyOnLoad(kept);
  runtime.LoadScene(1);
  // Additive keeps scene 1 loaded, so both scenes are there to be searched.
  runtime.LoadScene(2, engine::LoadSceneMode::Additive);
  runtime.Step();

  EXPECT_EQ(engine::FindObjectOfType<Fighter>()->name(), "in one");
  EXPECT_EQ(engine::FindObjectOfType<Boss>()->name(), "in two");
  // "kept" was created first but comes last, because the kept-alive set is searched after the
  // loaded scenes.
  EXPECT_EQ(Owners(engine::FindObjectsOfType<IDamageable>()), (Names{"in one", "in two", "kept"}));

  runtime.UnloadSceneAsync(1);
  runtime.UnloadSceneAsync(2);
  runtime.Step();
  // Both scenes are gone after the Step; the health of 7 shows that the survivor is the object
  // made before they were loaded.
  EXPECT_EQ(engine::FindObjectOfType<Fighter>()->name(), "kept");
  EXPECT_EQ(engine::FindObjectOfType<Fighter>()->health(), 7);
}

TEST_F(FindObjectTest, OnlyActiveLiveObjectsAreFound) {
  runtime.LoadScene(2);
  runtime.Step();
  // The scene's Crate sits on an object that its builder switched off.
  EXPECT_FALSE(engine::FindObjectOfType<Crate>());
  EXPECT_TRUE(engine::FindObjectsOfType<Crate>().empty());

  auto boss = engine::FindObjectOfType<Boss>();
  boss->gameObject()->SetActive(false);
  EXPECT_FALSE(engine::FindObjectOfType<IDamageable>());
  // Switched on again before Destroy, so that the last check can fail to find the boss only
  // because it was destroyed.
  boss->gameObject()->SetActive(true);
  engine::Destroy(boss->gameObject());
  runtime.Step();
  EXPECT_FALSE(engine::FindObjectOfType<IDamageable>());
}

}  // namespace
}  // namespace core_test
