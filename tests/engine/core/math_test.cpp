/*
 * Checks the engine's math helpers against worked values: rounding, interpolation, angle wrapping,
 * vectors and rotations, then the Transform methods that turn objects in a hierarchy. Forward is
 * +Z and up is +Y, and Euler triples hold pitch, yaw and roll in degrees, while the vector form of
 * RotateTowards takes radians. Computed results are compared within a tolerance; EXPECT_EQ is kept
 * for results that must be exact, such as a target that has been reached.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace {

using namespace engine::math;

constexpr float kTol = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kTol) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

const glm::vec3 kForward(0.0f, 0.0f, 1.0f);
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

TEST(MathRoundingTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float value;
    float rounded;
  };
  for (Case c : {Case{0.5f, 0.0f}, Case{1.5f, 2.0f}, Case{2.5f, 2.0f}, Case{3.5f, 4.0f}, Case{4.5f, 4.0f},
                 Case{-0.5f, 0.0f}, Case{-1.5f, -2.0f}, Case{-2.5f, -2.0f}, Case{2.49f, 2.0f},
                 Case{2.51f, 3.0f}, Case{-2.51f, -3.0f}, Case{7.0f, 7.0f}}) {
    // For -0.5 the comparison accepts either sign of zero, since 0.0f == -0.0f.
    EXPECT_EQ(RoundHalfToEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
  }
}

TEST(MathScalarTest, InterpolationClampsWhereItsNameSays) {
  EXPECT_EQ(Clamp01(-0.5f), 0.0f);
  EXPECT_EQ(Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Lerp(10.0f, 20.0f, 0.25f), 12.5f);
  EXPECT_EQ(Lerp(10.0f, 20.0f, 2.0f), 20.0f);
  EXPECT_EQ(LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
  EXPECT_EQ(InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  EXPECT_EQ(InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  // An empty range has no position to report; the result is 0 instead of a division by zero.
  EXPECT_EQ(InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
  ExpectNear(Lerp(glm::vec3(0.0f), glm::vec3(2.0f), -1.0f), glm::vec3(0.0f));
  ExpectNear(LerpUnclamped(glm::vec3(0.0f), glm::vec3(2.0f), -1.0f), glm::vec3(-2.0f));
}

TEST(MathScalarTest, RepeatAndDeltaAngleWrap) {
  EXPECT_NEAR(Repeat(370.0f, 360.0f), 10.0f, kTol);
  EXPECT_NEAR(Repeat(-10.0f, 360.0f), 350.0f, kTol);
  struct Case {
    float current, target, delta;
  };
  // The result is the shorter way round, above -180 and up to 180. From 10 to 350 is 340, which
  // wraps to -20; an exact half turn comes out as +180, also from -90 to 90.
  for (Case c : {Case{10.0f, 350.0f, -20.0f}, Case{350.0f, 10.0f, 20.0f}, Case{0.0f, 180.0f, 180.0f},
                 Case{720.0f, 90.0f, 90.0f}, Case{-90.0f, 90.0f, 180.0f}}) {
    EXPECT_NEAR(DeltaAngle(c.current, c.target), c.delta, kTol) << c.current << " -> " << c.target;
  }
}

TEST(MathScalarTest, MoveTowardsNeverOvershoots) {
  EXPECT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  EXPECT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  ExpectNear(MoveTowards(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 10.0f), 4.0f), glm::vec3(0.0f, 0.0f, 4.0f));
  // The distance is about 0.87, less than the step of 4, so the target itself is returned and can
  // be compared exactly.
  EXPECT_EQ(MoveTowards(glm::vec3(1.0f), glm::vec3(1.5f), 4.0f), glm::vec3(1.5f));
}

TEST(MathScalarTest, ApproximatelyIsRelativeToTheMagnitude) {
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.001f));
  // A gap of 0.5 passes at a million, yet 1e-5 next to zero fails: the allowed gap grows with the
  // values.
  EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Approximately(0.0f, 1e-5f));
}

TEST(MathVectorTest, NormalizedIsZeroBelowTheThreshold) {
  EXPECT_EQ(Normalized(glm::vec3(0.0f, 9e-6f, 0.0f)), glm::vec3(0.0f));
  ExpectNear(Normalized(glm::vec3(0.0f, 2e-5f, 0.0f)), kUp);
  ExpectNear(Normalized(glm::vec3(3.0f, 0.0f, 4.0f)), glm::vec3(0.6f, 0.0f, 0.8f));
}

TEST(MathVectorTest, RotateTowardsTurnsByAtMostTheAngleAndMovesTheLength) {
  const glm::vec3 right(1.0f, 0.0f, 0.0f);
  const float s = std::sqrt(0.5f);
  ExpectNear(RotateTowards(right, kForward, kPi / 4.0f, 0.0f), glm::vec3(s, 0.0f, s));
  // The angle limit is more than the quarter turn needed, so the direction arrives, while the
  // length moves by 1, from 1 to 2, short of the target's 3.
  ExpectNear(RotateTowards(right, kForward * 3.0f, kPi, 1.0f), kForward * 2.0f);
  // Opposite directions still turn, about some perpendicular axis.
  const glm::vec3 turned = RotateTowards(right, -right, kPi / 2.0f, 0.0f);
  // Which perpendicular axis is used is left open, so the checks cover just the right angle and
  // the unchanged length.
  EXPECT_NEAR(glm::dot(turned, right), 0.0f, kTol);
  EXPECT_NEAR(glm::length(turned), 1.0f, kTol);
  // A zero vector has no direction: only the length moves.
  ExpectNear(RotateTowards(glm::vec3(0.0f), kForward * 5.0f, kPi, 2.0f), kForward * 2.0f);
}

TEST(MathRotationTest, EulerTurnsYawThenPitchThenRoll) {
  ExpectNear(Euler(0.0f, 90.0f, 0.0f) * kForward, glm::vec3(1.0f, 0.0f, 0.0f));
  // Positive pitch tips forward down, towards -Y.
  ExpectNear(Euler(90.0f, 0.0f, 0.0f) * kForward, glm::vec3(0.0f, -1.0f, 0.0f));
  ExpectNear(Euler(0.0f, 0.0f, 90.0f) * kUp, glm::vec3(-1.0f, 0.0f, 0.0f));
  // Pitch is about the yawed X axis.
  ExpectNear(Euler(30.0f, 90.0f, 0.0f) * kForward, glm::vec3(std::sqrt(3.0f) / 2.0f, -0.5f, 0.0f));
  // Roll is about the pitched forward axis, so it leaves forward alone.
  ExpectNear(Euler(30.0f, 90.0f, 45.0f) * kForward, Euler(30.0f, 90.0f, 0.0f) * kForward);
}

TEST(MathRotationTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    glm::vec3 written, read;
  };
  // Negative angles read back with 360 added, so -10 becomes 350, and full turns drop out, so a
  // yaw of 720 reads 0. A pitch of 285 is 75 degrees upwards and keeps its value.
  for (Case c : {Case{{30, 45, 0}, {30, 45, 0}}, Case{{-10, 10, 0}, {350, 10, 0}},
                 Case{{10, 200, 30}, {10, 200, 30}}, Case{{0, -90, -45}, {0, 270, 315}},
                 Case{{0, 0, 0}, {0, 0, 0}}, Case{{285, 720, 0}, {285, 0, 0}}}) {
    ExpectNear(EulerAngles(Euler(c.written)), c.read, 1e-3f);
  }
}

TEST(MathRotationTest, ZeroRollReadsBackAsExactlyZero) {
  for (float pitch : {-75.0f, -30.0f, 0.0f, 12.5f, 45.0f, 75.0f}) {
    for (float yaw : {0.0f, 33.0f, 90.0f, 179.0f, 250.0f, 359.0f}) {
      const glm::vec3 angles = EulerAngles(Euler(pitch, yaw, 0.0f));
      EXPECT_EQ(angles.z, 0.0f) << pitch << ", " << yaw;
      // Strictly below 360 matters because a tiny negative angle plus 360 rounds to 360.0f in
      // float.
      EXPECT_LT(angles.x, 360.0f);
      EXPECT_LT(angles.y, 360.0f);
    }
  }
}

TEST(MathRotationTest, StraightUpOrDownKeepsTheRotation) {
  // With pitch at 90, yaw and roll turn about the same vertical line and cannot be told apart. The
  // reading puts the whole turn into yaw: 30 - 20 = 10 with a roll of 0, which is still the same
  // rotation.
  const glm::quat rotation = Euler(90.0f, 30.0f, 20.0f);
  const glm::vec3 angles = EulerAngles(rotation);
  EXPECT_NEAR(angles.x, 90.0f, 1e-2f);
  EXPECT_EQ(angles.z, 0.0f);
  EXPECT_LT(Angle(Euler(angles), rotation), 0.05f);
}

TEST(MathRotationTest, LookRotationPointsForwardWithUpKeptUp) {
  const glm::quat look = LookRotation(glm::vec3(2.0f, 0.0f, 0.0f));
  ExpectNear(look * kForward, glm::vec3(1.0f, 0.0f, 0.0f));
  ExpectNear(look * kUp, kUp);
  const glm::quat down = LookRotation(glm::vec3(0.0f, -1.0f, 1.0f));
  ExpectNear(down * kForward, Normalized(glm::vec3(0.0f, -1.0f, 1.0f)));
  EXPECT_GT((down * kUp).y, 0.0f);
  // Looking straight up leaves the up direction parallel to forward and so of no help, yet forward
  // must still come out right.
  ExpectNear(LookRotation(kUp) * kForward, kUp);
  // A zero vector gives no direction, and the result is the identity rotation.
  EXPECT_EQ(Angle(LookRotation(glm::vec3(0.0f)), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 0.0f);
}

TEST(MathRotationTest, AngleAndRotateTowardsBetweenRotations) {
  const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::quat quarter = Euler(0.0f, 90.0f, 0.0f);
  EXPECT_NEAR(Angle(identity, quarter), 90.0f, 1e-3f);
  EXPECT_NEAR(Angle(quarter, -quarter), 0.0f, 1e-3f);  // the same rotation
  const glm::quat step = RotateTowards(identity, quarter, 10.0f);
  EXPECT_NEAR(Angle(identity, step), 10.0f, 1e-2f);
  EXPECT_NEAR(Angle(step, quarter), 80.0f, 1e-2f);
  const glm::quat reached = RotateTowards(identity, quarter, 100.0f);
  // The limit of 100 exceeds the 90 degrees between them, so the target is returned unchanged.
  EXPECT_EQ(reached, quarter);
}

class TransformRotationTest : public ::testing::Test {
 protected:
  // GameObject::Create is not handed a runtime, so the fixture keeps one alive for the whole test.
  engine::Runtime runtime;
};

TEST_F(TransformRotationTest, EulerAnglesWorldAndLocal) {
  auto parent = engine::GameObject::Create("parent");
  auto child = engine::GameObject::Create("child", parent->transformRef());
  parent->transform().set_eulerAngles({0.0f, 90.0f, 0.0f});
  child->transform().set_localEulerAngles({-20.0f, 30.0f, 0.0f});
  ExpectNear(child->transform().localEulerAngles(), {340.0f, 30.0f, 0.0f}, 1e-3f);
  // The parent only yaws, so the child's yaws add up to 90 + 30 = 120 and its pitch stays at 340.
  // Setting a world yaw of 45 then needs a local yaw of 45 - 90 = -45, read as 315.
  ExpectNear(child->transform().eulerAngles(), {340.0f, 120.0f, 0.0f}, 1e-3f);
  child->transform().set_eulerAngles({0.0f, 45.0f, 0.0f});
  ExpectNear(child->transform().localEulerAngles(), {0.0f, 315.0f, 0.0f}, 1e-3f);
}

TEST_F(TransformRotationTest, LookAtFacesThePointAndIgnoresItsOwnPosition) {
  auto object = engine::GameObject::Create("looker");
  auto& transform = object->transform();
  transform.set_position({1.0f, 0.0f, 1.0f});
  transform.LookAt(glm::vec3(1.0f, 0.0f, -4.0f));
  ExpectNear(transform.forward(), {0.0f, 0.0f, -1.0f});
  const glm::quat before = transform.rotation();
  // The direction to its own position is zero. The object faces -Z by now, so falling back to the
  // identity rotation would show up as a change.
  transform.LookAt(transform.position());
  EXPECT_EQ(transform.rotation(), before);
}

TEST_F(TransformRotationTest, RotateInSelfOrWorldSpaceAndAroundAPoint) {
  auto a = engine::GameObject::Create("a");
  auto b = engine::GameObject::Create("b");
  for (auto* t : {&a->transform(), &b->transform()}) t->set_eulerAngles({0.0f, 90.0f, 0.0f});
  a->transform().Rotate({30.0f, 0.0f, 0.0f}, engine::Space::Self);   // pitch about its own X (world -Z)
  b->transform().Rotate({30.0f, 0.0f, 0.0f}, engine::Space::World);  // pitch about world X
  ExpectNear(a->transform().forward(), {std::sqrt(3.0f) / 2.0f, -0.5f, 0.0f});
  // After the yaw of 90, b's forward lies along world X, the very axis of the turn, so only its up
  // direction tilts.
  ExpectNear(b->transform().forward(), {1.0f, 0.0f, 0.0f});
  ExpectNear(b->transform().up(), {0.0f, std::sqrt(3.0f) / 2.0f, 0.5f});

  auto c = engine::GameObject::Create("c");
  c->transform().set_position({2.0f, 0.0f, 0.0f});
  c->transform().RotateAround(glm::vec3(1.0f, 0.0f, 0.0f), kUp, 90.0f);
  // The offset from the pivot, (1, 0, 0), turns to (0, 0, -1), which puts the object at (1, 0,
  // -1). The object turns along with it, so its forward goes from +Z to +X.
  ExpectNear(c->transform().position(), {1.0f, 0.0f, -1.0f});
  ExpectNear(c->transform().forward(), {1.0f, 0.0f, 0.0f});
}

}  // namespace
