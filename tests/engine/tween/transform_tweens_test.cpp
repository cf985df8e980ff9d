/*
 * Runs position, scale and rotation tweens on real game objects and checks them partway and at the
 * end. The fixture's runtime advances in fixed frames, 64 to a second, so 32 frames are the middle
 * of a one-second tween. Linear easing is set wherever a value is checked partway, since the
 * default curve would not be at half there.
 */
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/transform_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace {

using tween_test::TweenTest;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// The forward direction for a turn about the vertical axis: 0 degrees gives +z and 90 gives +x.
// Comparing directions avoids angles that differ by full turns.
glm::vec3 YawForward(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::sin(radians), 0.0f, std::cos(radians)};
}

TEST_F(TweenTest, PositionMovesInWorldSpaceUnderATransformedParent) {
  auto parent = engine::GameObject::Create("parent");
  parent->transform().set_localPosition({10, 0, 0});
  parent->transform().set_localRotation(engine::math::Euler({0, 90, 0}));
  parent->transform().set_localScale(glm::vec3(2.0f));
  auto child = engine::GameObject::Create("child", parent->transformRef());
  child->transform().set_localPosition({1, 0, 0});
  // The parent doubles the local (1, 0, 0), turns it to (0, 0, -2) and shifts it, so the start is
  // (10, 0, -2) and halfway is (5, 0, 1.5). A tween on local values would miss both points.
  const glm::vec3 start = child->transform().position();

  engine::TweenPosition(child->transformRef(), {0, 0, 5}, 1.0).SetEase(engine::Ease::Linear);
  runtime.RunFrames(32);
  ExpectNear(child->transform().position(), glm::mix(start, glm::vec3(0, 0, 5), 0.5f), "halfway");
  runtime.RunFrames(32);
  ExpectNear(child->transform().position(), {0, 0, 5}, "end");
}

TEST_F(TweenTest, LocalPositionAndLocalScale) {
  // Member and function pointers let one body run for both properties, whose tween, getter and
  // setter have matching signatures.
  struct Case {
    const char* name;
    engine::Tween (*tween)(const engine::Ref<engine::Transform>&, const glm::vec3&, double);
    glm::vec3 (engine::Transform::*read)() const;
    void (engine::Transform::*write)(const glm::vec3&);
  };
  const Case cases[] = {
      {"local position", &engine::TweenLocalPosition, &engine::Transform::localPosition,
       &engine::Transform::set_localPosition},
      {"local scale", &engine::TweenLocalScale, &engine::Transform::localScale, &engine::Transform::set_localScale},
  };
  for (const auto& c : cases) {
    auto parent = engine::GameObject::Create("parent");
    parent->transform().set_localScale(glm::vec3(3.0f));  // local values ignore the parent
    auto object = engine::GameObject::Create("object", parent->transformRef());
    engine::Transform& transform = object->transform();
    (transform.*c.write)({1, 2, 3});
    c.tween(object->transformRef(), {3, 2, -1}, 1.0).SetEase(engine::Ease::Linear);
    runtime.RunFrames(32);
    ExpectNear((transform.*c.read)(), {2, 2, 1}, c.name);
    runtime.RunFrames(32);
    // Compared exactly, because a finished tween must land on its target and not merely near it.
    EXPECT_EQ((transform.*c.read)(), glm::vec3(3, 2, -1)) << c.name;
  }
}

// 350 to 10 degrees turns 20 degrees through 0, never the 340 through 180.
TEST_F(TweenTest, RotationTakesTheShortestWay) {
  struct Case {
    float startYaw;
    float endYaw;
    float halfwayYaw;
  };
  // halfwayYaw is written on the side of the turn that is taken. From -90 to 200, the target
  // equals -160, so the way is -70 degrees and halfway is -125.
  const Case cases[] = {{350, 10, 360}, {10, 350, 0}, {10, -10, 0}, {170, -170, 180}, {-90, 200, -125}};
  for (const auto& c : cases) {
    auto object = engine::GameObject::Create("turner");
    object->transform().set_rotation(engine::math::Euler({0, c.startYaw, 0}));
    engine::TweenRotation(object->transformRef(), {0, c.endYaw, 0}, 1.0).SetEase(engine::Ease::Linear);
    runtime.RunFrames(16);
    // The difference is already half the turn, so halving it again gives the quarter: -90 + (-35 /
    // 2) = -107.5.
    const float quarterYaw = c.startYaw + (c.halfwayYaw - c.startYaw) / 2.0f;
    ExpectNear(object->transform().forward(), YawForward(quarterYaw), "quarter");
    runtime.RunFrames(16);
    ExpectNear(object->transform().forward(), YawForward(c.halfwayYaw), "halfway");
    runtime.RunFrames(32);
    ExpectNear(object->transform().forward(), YawForward(c.endYaw), "end");
  }
}

TEST_F(TweenTest, RotationEndsOnTheEulerTargetInWorldSpace) {
  auto parent = engine::GameObject::Create("parent");
  parent->transform().set_rotation(engine::math::Euler({0, 45, 0}));
  auto object = engine::GameObject::Create("camera", parent->transformRef());
  engine::TweenRotation(object->transformRef(), {20, 30, 0}, 0.5);
  runtime.RunFrames(32);
  const glm::quat expected = engine::math::Euler({20, 30, 0});
  // A quaternion and its negative describe the same rotation, so the absolute dot product is
  // compared with 1. Reading the world rotation shows that the parent's 45 degrees are not added
  // to the target.
  EXPECT_NEAR(std::abs(glm::dot(object->transform().rotation(), expected)), 1.0f, 1e-5);
}

}  // namespace
