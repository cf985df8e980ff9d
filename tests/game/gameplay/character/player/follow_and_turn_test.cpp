/*
 * Checks two small transform helpers frame by frame: one copies a bone's world placement, the
 * other turns its owner toward a target at a limited angular speed.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "game/gameplay/character/models/point_follow_bone.h"
#include "game/gameplay/character/player/rotate_direction_controller.h"

namespace {

using engine::GameObject;

TEST(PointFollowBoneTest, TakesTheBonesWorldPlacementEachFrame) {
  engine::Runtime runtime;
  auto bone = GameObject::Create("Hand");
  auto follower = GameObject::Create("Point")->AddComponent<Gameplay::Character::PointFollowBone>();
  follower->bone = bone->transformRef();
  bone->transform().SetPositionAndRotation({1.0f, 2.0f, 3.0f}, engine::math::Euler(0.0f, 90.0f, 0.0f));
  runtime.Step();
  EXPECT_EQ(follower->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
  // Compared as an angle with a tolerance, because two quaternions can differ in sign or in the
  // last digits and still mean the same rotation.
  EXPECT_LT(engine::math::Angle(follower->transform().rotation(), bone->transform().rotation()), 1e-3f);
}

TEST(RotateDirectionControllerTest, TurnsTowardTheTargetAtMostSpeedRadiansPerSecond) {
  engine::Runtime runtime;
  auto turner = GameObject::Create("Turret")->AddComponent<Gameplay::Character::RotateDirectionController>();
  runtime.Step();  // no target: nothing turns
  EXPECT_EQ(turner->transform().forward(), glm::vec3(0.0f, 0.0f, 1.0f));

  auto target = GameObject::Create("Target");
  target->transform().set_position({10.0f, 0.0f, 0.0f});  // 90 degrees to the right
  turner->target = target->transformRef();
  turner->speed = 6.0f;  // 0.1 rad per frame at 60 frames per second
  runtime.Step();
  const glm::vec3 forward = turner->transform().forward();
  // Yaw measured from +z toward +x: 6 / 60 = 0.1 rad after one frame.
  EXPECT_NEAR(std::atan2(forward.x, forward.z), 0.1f, 1e-4f);
  // A quarter turn is about 1.571 rad, so 16 steps cover it. The frames to spare show that the
  // turn stops at the target and does not swing past it.
  runtime.RunFrames(30);
  EXPECT_NEAR(turner->transform().forward().x, 1.0f, 1e-4f);
}

}  // namespace
