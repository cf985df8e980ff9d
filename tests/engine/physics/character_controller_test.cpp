/*
 * Drives a CharacterController with small Move calls against boxes and checks where it ends up:
 * sliding along walls, stepping up, climbing slopes, falling, setting off triggers and being
 * pushed out of a body. Characters are created by their feet position, and Walk alternates one
 * Move with one Step. The expected positions rest on a radius of 0.5.
 */
#include <cmath>

#include "engine/core/math.h"
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

using engine::CharacterController;
using engine::CollisionFlags;

class CharacterControllerTest : public PhysicsTest {
 protected:
  CharacterControllerTest() { Box("floor", {0, -0.5f, 0}, {40, 1, 40}); }

  // A 2 unit tall character standing on the floor, its object's origin at its feet.
  Ref<CharacterController> Character(const glm::vec3& feet) {
    auto object = Make("player", feet);
    auto controller = object->AddComponent<CharacterController>();
    controller->set_center({0, 1, 0});
    return controller;
  }
  // Feet on a surface at that height, within the skin's room above it.
  static void ExpectStandingAt(const Ref<CharacterController>& controller, float height) {
    const float feet = controller->transform().position().y;
    EXPECT_GE(feet, height - 0.01f);
    EXPECT_LE(feet, height + controller->skinWidth() + 0.01f);
    EXPECT_TRUE(controller->isGrounded());
  }
  // Walks for `seconds` at `speed` along `direction` with a little gravity, one Move per frame.
  // Returns how many of the moves ended grounded.
  int Walk(const Ref<CharacterController>& controller, const glm::vec3& direction, float speed, float seconds) {
    int grounded = 0;
    // Rounded, since a quotient just under a whole number would lose a frame if truncated.
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < frames; ++i) {
      // Normalising makes {1, 0, 1} no faster than {1, 0, 0}. The small downward part presses the
      // character to the ground, so that a move can end grounded.
      controller->Move(glm::normalize(direction) * speed * kStep + glm::vec3(0, -2.0f * kStep, 0));
      if (controller->isGrounded()) ++grounded;
      Step();
    }
    return grounded;
  }
};

TEST_F(CharacterControllerTest, SlidesAlongAWallAndStaysGrounded) {
  Box("wall", {2.5f, 1.5f, 0}, {1, 3, 40});  // face at x = 2
  auto controller = Character({0, 0, 0});
  const int grounded = Walk(controller, {1, 0, 1}, 4.0f, 2.0f);
  const glm::vec3 feet = controller->transform().position();
  EXPECT_GE(grounded, 99);  // all but perhaps the first move
  EXPECT_LE(feet.x, 2.0f - 0.5f);
  EXPECT_GT(feet.x, 2.0f - 0.5f - 0.2f);  // pressed against the wall
  // At 4 m/s for 2 s along the diagonal the share along z is 5.66 m; a tenth may be lost.
  EXPECT_GT(feet.z, 4.0f * 2.0f * std::sqrt(0.5f) * 0.9f);  // kept its sideways progress
  ExpectStandingAt(controller, 0.0f);
  EXPECT_TRUE(engine::HasFlag(controller->collisionFlags(), CollisionFlags::Sides));
  EXPECT_NEAR(controller->velocity().z, 4.0f * std::sqrt(0.5f), 0.1f);
}

TEST_F(CharacterControllerTest, StepsOntoLowObstaclesAndNotOntoHighOnes) {
  struct Case {
    float height;
    bool climbs;
  };
  for (const Case& c : {Case{0.2f, true}, Case{0.6f, false}}) {
    SCOPED_TRACE(c.height);
    auto block = Box("block", {4, c.height / 2.0f, 0}, {4, c.height, 4});
    auto controller = Character({0, 0, 0});
    Walk(controller, {1, 0, 0}, 3.0f, 1.5f);
    const glm::vec3 feet = controller->transform().position();
    if (c.climbs) {
      EXPECT_GT(feet.x, 3.0f);
      ExpectStandingAt(controller, c.height);
    } else {
      // Stopped with the radius of 0.5 against the face at x = 2, plus 0.05 of slack.
      EXPECT_LT(feet.x, 2.0f - 0.45f);
      ExpectStandingAt(controller, 0.0f);
    }
    engine::DestroyImmediate(block);
    engine::DestroyImmediate(controller->gameObject());
  }
}

TEST_F(CharacterControllerTest, ClimbsSlopesUpToTheLimitOnly) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case& c : {Case{25.0f, true}, Case{60.0f, false}}) {
    SCOPED_TRACE(c.degrees);
    // A long slab tilted about Z, rising toward +x from x = 2.
    const float radians = c.degrees * engine::math::kDeg2Rad;
    auto ramp = Box("ramp", {0, 0, 0}, {20, 1, 6});
    ramp->transform().set_rotation(glm::angleAxis(radians, glm::vec3(0, 0, 1)));
    // The offset takes the top edge of the slab's low end, local (-10, 0.5, 0), to (2, 0, 0), so
    // the ramp meets the floor with no lip whatever the angle.
    ramp->transform().set_position(glm::vec3(2, 0, 0) + ramp->transform().rotation() * glm::vec3(10, -0.5f, 0));
    auto controller = Character({0, 0, 0});
    Walk(controller, {1, 0, 0}, 3.0f, 2.0f);
    const float height = controller->transform().position().y;
    if (c.climbs) {
      // About 4 m of the walk lies beyond the foot; at 25 degrees (tan 0.47) that is up to some
      // 1.9 m of rise.
      EXPECT_GT(height, 1.0f);
    } else {
      EXPECT_LT(height, 0.5f);
    }
    engine::DestroyImmediate(ramp);
    engine::DestroyImmediate(controller->gameObject());
  }
}

TEST_F(CharacterControllerTest, FallsWhereThereIsNoFloor) {
  // x = 30 is beyond the floor's end at 20. Ten moves of 0.2 bring 5 down to 3 and no lower, so
  // Move adds no gravity of its own.
  auto controller = Character({30, 5, 0});
  for (int i = 0; i < 10; ++i) controller->Move({0, -0.2f, 0});
  EXPECT_FALSE(controller->isGrounded());
  EXPECT_NEAR(controller->transform().position().y, 3.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, MoveOnADisabledControllerDoesNothing) {
  auto controller = Character({0, 0, 0});
  controller->set_enabled(false);
  EXPECT_EQ(controller->Move({1, 0, 0}), CollisionFlags::None);
  EXPECT_EQ(controller->transform().position(), glm::vec3(0.0f));
  // Now the controller is enabled but its object is not active, which must stop it just the same.
  controller->gameObject()->SetActive(false);
  controller->set_enabled(true);
  EXPECT_EQ(controller->Move({1, 0, 0}), CollisionFlags::None);
  EXPECT_EQ(controller->transform().position(), glm::vec3(0.0f));
}

TEST_F(CharacterControllerTest, SetsOffTriggersAndPassesThroughThem) {
  auto crystal = Box("crystal", {2, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, true);
  Listen(crystal);
  auto controller = Character({0, 0, 0});
  // 3 m of walking takes a radius of 0.5 past the crystal's far side at 2.25, so the exit is
  // reported too.
  Walk(controller, {1, 0, 0}, 3.0f, 1.0f);
  EXPECT_GT(controller->transform().position().x, 2.5f);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "crystal enter player");
  EXPECT_EQ(lines.back(), "crystal exit player");
}

TEST_F(CharacterControllerTest, IsPushedOutOfAKinematicBodyThatMovedIntoIt) {
  auto controller = Character({0, 0, 0});
  auto door = Make("door", {0.8f, 1, 0});
  door->AddComponent<Rigidbody>()->set_isKinematic(true);
  door->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(1, 2, 2));
  // No sideways motion is asked for, so any change in x comes from clearing the overlap: the
  // character starts 0.2 m into the door.
  controller->Move({0, -0.01f, 0});
  // The door's face is at x = 0.3; the character's radius keeps it at least 0.5 from it.
  EXPECT_LE(controller->transform().position().x, 0.3f - 0.5f + 1e-3f);
}

}  // namespace
}  // namespace physics_test
