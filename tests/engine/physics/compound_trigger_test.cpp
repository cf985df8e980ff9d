/*
 * Checks that a body with two nested trigger volumes hears each volume separately, and that
 * switching the body between kinematic and dynamic leaves those overlaps undisturbed. The fixture
 * builds the fighter, its volumes and the dummy, and attaches a log to the fighter and both
 * volumes. Each test then places the dummy, runs a step and compares the drained log line by line,
 * so the order of callbacks is checked too.
 */
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;
using engine::CapsuleCollider;

// A body with its own capsule and two nested trigger spheres on child objects, as a fighter with a
// wide sight volume and a small reach volume is built; the other body walks in from outside both.
// The body's object hears each trigger on its own.
class CompoundTriggerTest : public PhysicsTest {
 protected:
  CompoundTriggerTest() {
    fighter = Make("fighter", {0, 0, 0});
    body = fighter->AddComponent<Rigidbody>();
    body->set_useGravity(false);
    body->set_isKinematic(true);
    fighter->AddComponent<CapsuleCollider>(glm::vec3(0.0f, 1.0f, 0.0f), 0.4f, 2.0f);
    sight = Make("sight", {0, 0, 0}, fighter);
    sight->AddComponent<SphereCollider>(glm::vec3(0.0f, 1.0f, 0.0f), 7.0f)->set_isTrigger(true);
    reach = Make("reach", {0, 0, 0}, fighter);
    reach->AddComponent<SphereCollider>(glm::vec3(0.0f, 1.0f, 0.6f), 1.3f)->set_isTrigger(true);
    dummy = Make("dummy", {0, 0, 20});
    dummy->AddComponent<Rigidbody>()->set_isKinematic(true);
    dummy->AddComponent<CapsuleCollider>(glm::vec3(0.0f, 1.0f, 0.0f), 0.4f, 2.0f);
    Listen(fighter);
    Listen(sight);
    Listen(reach);
  }

  Ref<GameObject> fighter, sight, reach, dummy;
  Ref<Rigidbody> body;
};

TEST_F(CompoundTriggerTest, EachNestedTriggerReportsItsOwnEnterWhetherTheBodyIsKinematicOrDynamic) {
  for (const bool dynamic : {false, true}) {
    SCOPED_TRACE(dynamic ? "dynamic" : "kinematic");
    // The first pass leaves the dummy inside sight, so the second has to move it out and discard
    // the resulting exit lines before it measures.
    dummy->transform().set_position({0, 0, 20});
    Step();
    Take();
    body->set_isKinematic(!dynamic);
    Step();
    EXPECT_EQ(Take(), Lines{});

    // The dummy's near side is at z = 4.6: inside sight's radius of 7, but beyond the 0.6 + 1.3 =
    // 1.9 that reach extends to.
    dummy->transform().set_position({0, 0, 5});
    Step();
    EXPECT_EQ(Take(), (Lines{"sight enter dummy", "fighter enter dummy"}));
    // The near side is now at 1.1, within 1.9 yet clear of the fighter's own capsule, which ends
    // at 0.4.
    dummy->transform().set_position({0, 0, 1.5f});
    Step();
    EXPECT_EQ(Take(), (Lines{"sight stay dummy", "fighter stay dummy", "reach enter dummy", "fighter enter dummy"}));
    dummy->transform().set_position({0, 0, 5});
    Step();
    EXPECT_EQ(Take(), (Lines{"sight stay dummy", "fighter stay dummy", "reach exit dummy", "fighter exit dummy"}));
  }
}

TEST_F(CompoundTriggerTest, SwitchingTheBodyWhileOverlappingBringsNoExitAndNoSecondEnter) {
  dummy->transform().set_position({0, 0, 1.5f});
  Step();
  EXPECT_EQ(Take(), (Lines{"sight enter dummy", "fighter enter dummy", "reach enter dummy", "fighter enter dummy"}));
  for (const bool kinematic : {false, true, false}) {
    SCOPED_TRACE(kinematic ? "to kinematic" : "to dynamic");
    body->set_isKinematic(kinematic);
    Step();
    EXPECT_EQ(Take(), (Lines{"sight stay dummy", "fighter stay dummy", "reach stay dummy", "fighter stay dummy"}));
  }
}

}  // namespace
}  // namespace physics_test
