/*
 * Checks that engine::Instantiate copies a whole object tree, turns references inside it towards
 * the copies and starts run-time state afresh, and that prefabs and asynchronous instantiation
 * give finished objects too. The fixture builds a turret whose component holds several kinds of
 * handle into its own tree and one out of it. Turret::Awake writes to the journal whether it saw a
 * complete tree of its own, which makes the moment of activation visible. SetUp runs one frame and
 * clears the journal, so start-up lines of the original do not mix with those of the copies.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "tests/engine/core/recording_component.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Ref;
using Lines = std::vector<std::string>;

// Has no Component base, so a handle to it shows that remapping also works through an interface.
struct IAimable {
  virtual ~IAimable() = default;
};

struct Barrel : engine::Component, IAimable {
  int calibre = 0;
};

// Holds references into its own tree and out of it; Awake checks what it sees.
struct Turret : engine::Component {
  // The method is registered as a member pointer, not bound to this object, so a copied table can
  // call it on the copy.
  explicit Turret(Journal& journal) : journal_(&journal) { RegisterMethod("Fire", &Turret::Fire); }

  // Each handle that may point into the tree has to be passed to the map. One left out would still
  // point at the original's object in a copy. target may be passed as well, since the map leaves
  // handles to outside objects alone.
  void RemapReferences(const engine::ReferenceMap& map) override {
    map.Remap(barrel);
    map.Remap(muzzle);
    map.Remap(aim);
    map.Remap(barrelObject);
    map.Remap(parts);
    map.Remap(target);
  }
  void Awake() override {
    // Each handle is tested before it is used, so an empty one gives "other tree". After copying,
    // a handle that still led to the original would fail IsChildOf, and aim has to name the same
    // Barrel as barrel.
    const bool ownTree = barrel && barrel->transform().IsChildOf(transform()) && muzzle &&
                         muzzle->IsChildOf(transform()) && aim.As<Barrel>() == barrel;
    // Shows whether the child objects already exist and are active when Awake runs.
    const bool childThere = static_cast<bool>(GetComponentInChildren<Barrel>());
    journal_->Add(std::string("turret.Awake ") + (ownTree ? "own tree" : "other tree") +
                  (childThere ? ", child there" : ", child missing"));
  }
  void Start() override { journal_->Add("turret.Start"); }
  void Fire() { journal_->Add("fired by " + name()); }

  // Never ends by itself; it writes one line when started and one more in each following frame.
  engine::Routine Spin() {
    for (;;) {
      journal_->Add("spin");
      co_await engine::NextFrame();
    }
  }

  Ref<Barrel> barrel;
  Ref<engine::Transform> muzzle;
  Ref<IAimable> aim;
  Ref<GameObject> barrelObject;
  std::vector<Ref<Barrel>> parts;
  Ref<Recorder> target;  // outside the tree
  int ammo = 0;
  // A copy takes over the pointer, so the original and its copies write to the same journal.
  Journal* journal_;
};

// Cannot be copied: Instantiate must refuse it.
struct Handle : engine::Component {
  // A unique_ptr member removes the copy constructor, and with it the means to copy the component.
  std::unique_ptr<int> resource = std::make_unique<int>(1);
};

class InstantiateTest : public CoreTest {
 protected:
  // turret (Turret, ammo 12)
  //   barrel (Barrel, calibre 30)
  //     muzzle
  //   spare (Barrel, inactive)
  void SetUp() override {
    // The original gets a parent so that a copy made without one can be recognised as a root.
    holder = Make("holder");
    target = Recorded("target");
    original = Make("turret", holder);
    original->set_tag("Enemy");
    original->transform().set_localPosition({1, 2, 3});
    turret = original->AddComponent<Turret>(journal);
    auto barrelObject = Make("barrel", original);
    auto barrel = barrelObject->AddComponent<Barrel>();
    barrel->calibre = 30;
    auto muzzle = Make("muzzle", barrelObject);
    auto spare = Make("spare", original);
    auto spareBarrel = spare->AddComponent<Barrel>();
    // The spare barrel is inactive, so the tests also cover copying and remapping of switched-off
    // parts.
    spare->SetActive(false);
    turret->ammo = 12;
    turret->barrel = barrel;
    turret->muzzle = muzzle->transformRef();
    turret->aim = barrel;
    turret->barrelObject = barrelObject;
    turret->parts = {barrel, spareBarrel};
    turret->target = target;
    // Runs the original's Start now; a later "turret.Start" line therefore belongs to a copy.
    runtime.Step();
    journal.Clear();
  }

  Ref<GameObject> holder, original;
  Ref<Recorder> target;
  Ref<Turret> turret;
};

TEST_F(InstantiateTest, TheCopyKeepsFieldsStructureAndPlacement) {
  auto copy = engine::Instantiate(original);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->name(), "turret");
  EXPECT_EQ(copy->tag(), "Enemy");
  EXPECT_FALSE(copy->transform().parent());  // no parent given: a root
  EXPECT_EQ(copy->transform().localPosition(), glm::vec3(1, 2, 3));
  auto copied = copy->GetComponent<Turret>();
  ASSERT_TRUE(copied);
  // A component of its own with equal field values, not a second handle to the original's.
  EXPECT_NE(copied, turret);
  EXPECT_EQ(copied->ammo, 12);
  ASSERT_EQ(copy->transform().childCount(), 2);
  auto barrel = copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(barrel->GetComponent<Barrel>()->calibre, 30);
  EXPECT_EQ(barrel->transform().GetChild(0)->name(), "muzzle");
  auto spare = copy->transform().GetChild(1)->gameObject();
  EXPECT_FALSE(spare->activeSelf());
  EXPECT_TRUE(spare->GetComponent<Barrel>());
  EXPECT_NE(copied->InstanceId(), turret->InstanceId());
}

TEST_F(InstantiateTest, ReferencesIntoTheTreePointAtTheCopiesAndOthersStay) {
  auto copy = engine::Instantiate(original);
  auto copied = copy->GetComponent<Turret>();
  auto copyBarrel = copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(copied->barrel, copyBarrel->GetComponent<Barrel>());
  EXPECT_EQ(copied->barrelObject, copyBarrel);
  EXPECT_EQ(copied->muzzle, copyBarrel->transform().GetChild(0));
  // The interface handle and the component handle must still agree on one Barrel after the copy.
  EXPECT_EQ(copied->aim.As<Barrel>(), copied->barrel);
  ASSERT_EQ(copied->parts.size(), 2u);
  EXPECT_EQ(copied->parts[0], copied->barrel);
  // The inactive spare is remapped like the active barrel.
  EXPECT_EQ(copied->parts[1], copy->transform().GetChild(1)->gameObject()->GetComponent<Barrel>());
  // Recorder sits outside the copied tree, so the copy shares it with the original.
  EXPECT_EQ(copied->target, target);
  // The original's references are untouched.
  EXPECT_EQ(turret->barrel, original->transform().GetChild(0)->gameObject()->GetComponent<Barrel>());
}

TEST_F(InstantiateTest, AwakeRunsOnceTheWholeCopyExistsAndIsRemapped) {
  engine::Instantiate(original);
  // Read before any Step: Awake runs inside Instantiate, once, with the children in place and the
  // handles already remapped.
  EXPECT_EQ(journal.Texts(), (Lines{"turret.Awake own tree, child there"}));
  runtime.Step();
  EXPECT_EQ(journal.Texts("turret."), (Lines{"turret.Awake own tree, child there", "turret.Start"}));
}

TEST_F(InstantiateTest, RunTimeStateStartsAfreshInTheCopy) {
  // Gives the original a running coroutine and a pending call, neither of which the copy may
  // inherit.
  auto spin = turret->StartCoroutine(turret->Spin());
  turret->Invoke("Fire", 0.1f);
  journal.Clear();
  auto copy = engine::Instantiate(original, holder->transformRef());
  auto copied = copy->GetComponent<Turret>();
  EXPECT_FALSE(copied->IsInvoking());
  EXPECT_TRUE(turret->IsInvoking("Fire"));
  EXPECT_TRUE(spin.IsRunning());
  runtime.RunFrames(6);
  // Six frames give six lines; a routine carried over to the copy would make it twelve.
  EXPECT_EQ(journal.Count("spin"), 6);  // the original's routine only
  EXPECT_EQ(journal.Count("turret.Start"), 1);
  // The method table came along and calls the copy.
  copy->set_name("copy");
  // Invoke finds "Fire" in the copied table, and name() then answers for the copy, which was
  // renamed to tell the two lines apart.
  copied->Invoke("Fire", 0.0f);
  runtime.Step();
  EXPECT_EQ(journal.Texts("fired"), (Lines{"fired by turret", "fired by copy"}));
}

TEST_F(InstantiateTest, ADisabledComponentOrInactiveOriginalIsCopiedSo) {
  turret->set_enabled(false);
  auto copy = engine::Instantiate(original);
  EXPECT_FALSE(copy->GetComponent<Turret>()->enabled());
  runtime.Step();
  // The copy is disabled too, so the frame brings no Start for it.
  EXPECT_EQ(journal.Count("turret.Start"), 0);

  journal.Clear();
  turret->set_enabled(true);
  original->SetActive(false);
  auto hidden = engine::Instantiate(original);
  EXPECT_FALSE(hidden->activeSelf());
  // Awake is held back while the copy is inactive and comes with SetActive(true), still just once.
  EXPECT_TRUE(journal.Texts().empty());
  hidden->SetActive(true);
  EXPECT_EQ(journal.Texts(), (Lines{"turret.Awake own tree, child there"}));
}

TEST_F(InstantiateTest, PlacementUnderAParentLocalWorldOrGiven) {
  auto base = Make("base");
  base->transform().set_position({10, 0, 0});
  auto local = engine::Instantiate(original, base->transformRef());
  EXPECT_EQ(local->transform().parent()->gameObject(), base);
  // By default the local numbers are kept, so below a base at x = 10 the copy lands at (11,2,3) in
  // the world.
  EXPECT_EQ(local->transform().localPosition(), glm::vec3(1, 2, 3));

  // With true the world place is kept and the local position is worked out from it.
  auto world = engine::Instantiate(original, base->transformRef(), true);
  EXPECT_NEAR(glm::distance(world->transform().position(), original->transform().position()), 0.0f, 1e-5f);

  // The given position is a world position even under a parent: (0,0,7) becomes (-10,0,7) in local
  // terms. glm::quat takes w first, so this rotation is the identity.
  auto given = engine::Instantiate(original, glm::vec3(0, 0, 7), glm::quat(1, 0, 0, 0), base->transformRef());
  EXPECT_NEAR(glm::distance(given->transform().position(), glm::vec3(0, 0, 7)), 0.0f, 1e-5f);
  EXPECT_EQ(base->transform().childCount(), 3);
}

TEST_F(InstantiateTest, ACopyPlacedUnderItsOriginalCopiesTheOriginalOnly) {
  auto copy = engine::Instantiate(original, original->transformRef());
  // The source tree is taken as it was before the copy was attached. Otherwise the copy would find
  // itself among the children to be copied.
  EXPECT_EQ(copy->transform().childCount(), 2);
  EXPECT_EQ(original->transform().childCount(), 3);
  // The target parent, the barrel, lies inside the tree being copied, and the original now has
  // three children.
  auto nested = engine::Instantiate(original, original->transform().GetChild(0));
  EXPECT_EQ(nested->transform().childCount(), 3);  // barrel, spare and the first copy
  // The original, the first copy, the nested copy and its copy of the first copy.
  EXPECT_EQ(engine::FindObjectsOfType<Turret>().size(), 4u);
}

TEST_F(InstantiateTest, AnUncopyableComponentIsRefused) {
  Make("handle")->AddComponent<Handle>();
  auto source = engine::FindObjectOfType<Handle>()->gameObject();
  EXPECT_THROW(engine::Instantiate(source), std::logic_error);
  runtime.Step();
  int named = 0;
  // Counts the roots with the source's name. The source itself makes one, so a leftover copy would
  // raise the count to 2.
  for (const auto& root : runtime.ActiveScene()->roots()) named += root->name() == "handle" ? 1 : 0;
  EXPECT_EQ(named, 1) << "no half-built copy is left behind";
}

TEST_F(InstantiateTest, APrefabBuildsItsTreeBeforeAnyAwake) {
  engine::Prefab prefab("turret prefab", [this](const Ref<engine::Transform>& parent) {
    auto root = GameObject::Create("built", parent);
    auto built = root->AddComponent<Turret>(journal);
    auto barrelObject = GameObject::Create("barrel", root->transformRef());
    // The handles are filled in after the Turret was added, so Awake has to wait until the builder
    // returns. Run any earlier, it would report "other tree, child missing".
    built->barrel = barrelObject->AddComponent<Barrel>();
    built->aim = built->barrel;
    built->muzzle = barrelObject->transformRef();
    return root;
  });
  auto first = engine::Instantiate(prefab, holder->transformRef());
  auto second = engine::Instantiate(prefab, glm::vec3(0, 5, 0), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(journal.Texts(), (Lines{"turret.Awake own tree, child there", "turret.Awake own tree, child there"}));
  EXPECT_EQ(first->transform().parent()->gameObject(), holder);
  EXPECT_NEAR(second->transform().position().y, 5.0f, 1e-6f);
  // The builder runs anew for each instantiation, so the two turrets share no barrel.
  EXPECT_NE(first->GetComponent<Turret>()->barrel, second->GetComponent<Turret>()->barrel);
  // A default-constructed Prefab has no builder to call, which is reported as a null reference.
  EXPECT_THROW(engine::Instantiate(engine::Prefab()), engine::NullReferenceError);
}

TEST_F(InstantiateTest, AnAsyncInstantiationCompletesAtTheNextUpdateStage) {
  engine::Prefab prefab("crate", [](const Ref<engine::Transform>& parent) { return GameObject::Create("crate", parent); });
  auto task = engine::InstantiateAsync(prefab, glm::vec3(0), glm::quat(1, 0, 0, 0));
  // The call only asks for the object; the task is completed by the update stage of the following
  // Step.
  EXPECT_FALSE(task.IsCompleted());
  Ref<GameObject> made;
  // The lambda captures nothing and takes the task by value, so the coroutine stays valid after
  // the temporary lambda is gone. The result is written through a reference to made, which
  // outlives the Step, and the test keeps its own task handle to query afterwards.
  [](engine::Task<Ref<GameObject>> pending, Ref<GameObject>& out) -> engine::Task<> {
    out = co_await pending;
  }(task, made).Forget();
  runtime.Step();
  EXPECT_TRUE(task.IsCompleted());
  ASSERT_TRUE(made);
  EXPECT_EQ(made->name(), "crate");
}

}  // namespace
}  // namespace core_test
