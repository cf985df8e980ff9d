/*
 * Checks how a Rigidbody moves: forces, drag, gravity, constraints, layers, teleports and the
 * switch between kinematic and dynamic. The fixture supplies a walled floor, a kinematic fighter
 * and a ball without gravity, and the tests set a motion, run a known number of 0.02 steps and
 * compare velocity or position with values worked out by hand. Kinematic bodies are expected to
 * stay exactly where they are put, so those checks use equality instead of a tolerance.
 */
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::RigidbodyConstraints;

class RigidbodyTest : public PhysicsTest {
 protected:
  // A floor with its top at y = 0, walled in on four sides 5 units from the centre.
  void WalledFloor() {
    Box("floor", {0, -0.5f, 0}, {12, 1, 12});
    Box("wall+x", {5.5f, 1, 0}, {1, 2, 12});
    Box("wall-x", {-5.5f, 1, 0}, {1, 2, 12});
    Box("wall+z", {0, 1, 5.5f}, {12, 2, 1});
    Box("wall-z", {0, 1, -5.5f}, {12, 2, 1});
  }
  // A fighter-like body: kinematic, upright capsule, never tipping over.
  Ref<Rigidbody> Fighter(const glm::vec3& position) {
    auto object = Make("fighter", position);
    auto body = object->AddComponent<Rigidbody>();
    body->set_isKinematic(true);
    body->set_constraints(RigidbodyConstraints::FreezeRotation);
    // Centre 1 and height 2 put the capsule's lower end at the object's origin, so position y = 0
    // means standing on the floor.
    object->AddComponent<engine::CapsuleCollider>(glm::vec3(0, 1, 0), 0.5f, 2.0f);
    return body;
  }
  Ref<Rigidbody> FloatingBall(float mass) {
    auto object = Make("ball", {0, 10, 0});
    auto body = object->AddComponent<Rigidbody>();
    body->set_mass(mass);
    // Without gravity, just the forces and drag a test sets can change the velocity.
    body->set_useGravity(false);
    object->AddComponent<SphereCollider>();
    return body;
  }
};

TEST_F(RigidbodyTest, AKinematicBodyPushedDynamicOnAWalledFloorComesToRest) {
  WalledFloor();
  auto body = Fighter({0, 0, 0});
  Step(5);
  EXPECT_EQ(body->transform().position(), glm::vec3(0, 0, 0));  // kinematic: stays where placed

  body->set_isKinematic(false);
  body->set_velocity(glm::vec3(0.0f));
  body->AddForce({600, 0, 300}, ForceMode::Force);  // 12 and 6 units per second over one step
  Step();
  // The push gives about 13.4 units per second, the length of (12, 6), which leaves room for what
  // friction takes in the first step.
  EXPECT_GT(body->speed(), 10.0f);
  int frames = 1;
  // The cap of 600 frames, 12 simulated seconds, makes a body that does not settle fail the next
  // check instead of hanging the test.
  while (body->speed() >= 0.1f && frames < 600) {
    Step();
    ++frames;
  }
  EXPECT_LT(body->speed(), 0.1f);
  const glm::vec3 rest = body->transform().position();
  EXPECT_GT(glm::length(rest), 1.0f);  // it did move
  // The walls' inner faces are at 5 and the capsule's radius is 0.5, so the centre should stop at
  // 4.5; 4.6 allows a little penetration.
  EXPECT_LT(std::abs(rest.x), 4.6f);   // and stayed inside the walls
  EXPECT_LT(std::abs(rest.z), 4.6f);
  EXPECT_NEAR(rest.y, 0.0f, 0.05f);  // on the floor, upright
  EXPECT_NEAR(glm::dot(body->transform().up(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f);

  // Once kinematic again the body has to stay where code places it, with nothing left over from
  // its dynamic motion.
  body->set_isKinematic(true);
  body->transform().set_position({1, 0, 1});
  Step(3);
  EXPECT_EQ(body->transform().position(), glm::vec3(1, 0, 1));
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheirNamesSay) {
  struct Case {
    ForceMode mode;
    // Force and Acceleration wait for the step, so the velocity is still 0 here; Impulse and
    // VelocityChange show at once.
    float beforeStep;  // x velocity right after AddForce
    float afterStep;
  };
  // Mass 2, force 10, step 0.02.
  for (const Case& c : {Case{ForceMode::Force, 0.0f, 0.1f}, Case{ForceMode::Acceleration, 0.0f, 0.2f},
                        Case{ForceMode::Impulse, 5.0f, 5.0f}, Case{ForceMode::VelocityChange, 10.0f, 10.0f}}) {
    // Over one step Force gives 10 * 0.02 / 2 = 0.1 and Acceleration, which leaves out mass, 10 *
    // 0.02 = 0.2. Impulse gives 10 / 2 = 5 and VelocityChange the full 10.
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto body = FloatingBall(2.0f);
    body->AddForce({10, 0, 0}, c.mode);
    EXPECT_NEAR(body->velocity().x, c.beforeStep, 1e-4f);
    Step();
    EXPECT_NEAR(body->velocity().x, c.afterStep, 1e-4f);
    Step();
    EXPECT_NEAR(body->velocity().x, c.afterStep, 1e-4f);  // a force acts for one step only
    // Each ball is made at the same place, so the old one has to go before the next case or the
    // two would collide.
    engine::DestroyImmediate(body->gameObject());
  }
}

TEST_F(RigidbodyTest, DragSlowsBeforeTheStepsForceApplies) {
  auto body = FloatingBall(1.0f);
  body->set_drag(5.0f);
  body->set_velocity({10, 0, 0});
  body->AddForce({50, 0, 0});
  Step();
  // The order shows in the number: 10 / 1.1 + 1 is about 10.09, whereas applying the force first
  // would give 11 / 1.1 = 10.
  EXPECT_NEAR(body->velocity().x, 10.0f / (1.0f + 5.0f * kStep) + 50.0f * kStep, 1e-4f);
}

TEST_F(RigidbodyTest, AKinematicBodyIgnoresForcesAndVelocity) {
  auto body = Fighter({0, 0, 0});
  body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
  body->set_velocity({3, 0, 0});
  Step();
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
  EXPECT_EQ(body->transform().position(), glm::vec3(0.0f));
}

// Four boxes start at y = 3 over one floor and differ in a single setting each, so their heights
// after three simulated seconds show what that setting does.
TEST_F(RigidbodyTest, GravityConstraintsAndTheLayerMatrixDecideWhereABoxFalls) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  auto dropBox = [&](const std::string& name, float x) {
    auto object = Make(name, {x, 3, 0});
    object->AddComponent<BoxCollider>();
    return object->AddComponent<Rigidbody>();
  };
  auto resting = dropBox("resting", 0);
  auto floating = dropBox("floating", 3);
  floating->set_useGravity(false);
  auto pinned = dropBox("pinned", 6);
  pinned->set_constraints(RigidbodyConstraints::FreezePositionY);
  auto ghost = dropBox("ghost", -3);
  const int ghosts = engine::Layers::Define("TestGhost");
  ghost->gameObject()->set_layer(ghosts);
  // The floor stays on layer 0, so the ghost falls through it while the resting box is held.
  engine::Physics::IgnoreLayerCollision(ghosts, 0);

  Step(150);
  EXPECT_NEAR(resting->transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(floating->transform().position().y, 3.0f);
  EXPECT_EQ(pinned->transform().position().y, 3.0f);
  EXPECT_LT(ghost->transform().position().y, -20.0f);
}

TEST_F(RigidbodyTest, ADynamicBodyWritesItsTransformAndFollowsATeleport) {
  auto body = FloatingBall(1.0f);
  body->set_velocity({1, 0, 0});
  Step(50);
  EXPECT_NEAR(body->transform().position().x, 1.0f, 1e-3f);
  // The new position has to replace the simulated one but leave the velocity alone: one more
  // second at 1 unit per second leads from -5 to -4.
  body->transform().set_position({-5, 2, 0});  // moved by code between steps
  Step(50);
  EXPECT_NEAR(body->transform().position().x, -4.0f, 1e-3f);
  EXPECT_NEAR(body->transform().position().y, 2.0f, 1e-4f);
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, MovePositionPlacesTheBodyAtTheNextStep) {
  auto body = Fighter({0, 0, 0});
  body->MovePosition({2, 0, 3});
  // The transform does not change at the call, only when the step runs.
  EXPECT_EQ(body->transform().position(), glm::vec3(0.0f));
  Step();
  EXPECT_EQ(body->transform().position(), glm::vec3(2, 0, 3));
}

TEST_F(RigidbodyTest, ACopyKeepsTheSettingsButNotTheMotion) {
  auto body = FloatingBall(3.0f);
  body->set_drag(0.5f);
  body->set_velocity({4, 0, 0});
  // The copy is made while the original is moving, so its zero velocity shows that motion is left
  // behind while mass, drag and the gravity switch carry over.
  auto copy = engine::Instantiate(body->gameObject())->GetComponent<Rigidbody>();
  EXPECT_EQ(copy->mass(), 3.0f);
  EXPECT_EQ(copy->drag(), 0.5f);
  EXPECT_FALSE(copy->useGravity());
  EXPECT_EQ(copy->velocity(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace physics_test
