/*
 * Drives a SlowShake component with a fixed frame time and compares its rotation at the ends of
 * its swing legs. The fixture prepares the component on an inactive object and then activates it,
 * after which the frames alone move it. The tests cover the endless swing, stopping by disabling,
 * and a change of range midway.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "game/core/slow_shake.h"

namespace {

using Utils::UISpecial::SlowShake;

// A quaternion and its negation describe the same rotation, so the absolute value of the dot
// product is compared; for unit quaternions it is near 1 when the rotations match.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 0.99999f; }

// Quarter-second frames, half-second legs: two frames per leg.
class SlowShakeTest : public ::testing::Test {
 protected:
  static constexpr glm::vec3 kFirst{0.0f, 0.0f, 10.0f};
  static constexpr glm::vec3 kSecond{0.0f, 0.0f, -10.0f};

  SlowShakeTest() : runtime_(engine::Runtime::Options{0.25, 0.02}) {
    auto object = engine::GameObject::Create("Badge");
    // Inactive while the fields are set, so the shake starts with these angles and this speed and
    // not with the defaults.
    object->SetActive(false);
    shake_ = object->AddComponent<SlowShake>();
    shake_->maxFirstShakeAngle = kFirst;
    shake_->maxSecondShakeAngle = kSecond;
    shake_->shakeSpeed = 0.5f;
    object->SetActive(true);
  }
  glm::quat Rotation() const { return shake_->transform().rotation(); }

  engine::Runtime runtime_;
  engine::Ref<SlowShake> shake_;
};

TEST_F(SlowShakeTest, SwingsBetweenTheTwoAnglesWithoutEnd) {
  runtime_.RunFrames(2);
  EXPECT_TRUE(SameRotation(Rotation(), engine::math::Euler(kFirst)));
  runtime_.RunFrames(2);
  EXPECT_TRUE(SameRotation(Rotation(), engine::math::Euler(kSecond)));
  runtime_.RunFrames(2);
  EXPECT_TRUE(SameRotation(Rotation(), engine::math::Euler(kFirst)));
}

TEST_F(SlowShakeTest, DisablingStopsAtZeroAtOnce) {
  // Three frames are 0.75 s, halfway through the second leg, so the stop comes in mid-swing.
  runtime_.RunFrames(3);
  shake_->set_enabled(false);
  EXPECT_TRUE(SameRotation(Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
  EXPECT_FALSE(shake_->currentShake.IsActive());
  runtime_.RunFrames(4);
  EXPECT_TRUE(SameRotation(Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
}

TEST_F(SlowShakeTest, NewRangeRestartsFromZeroTowardTheNewFirstAngle) {
  // Four frames end at the second angle; the new range has to drop that position and begin at
  // zero.
  runtime_.RunFrames(4);
  const glm::vec3 first{0.0f, 0.0f, 30.0f};
  shake_->SetShakeRange(first, {0.0f, 0.0f, -30.0f});
  EXPECT_TRUE(SameRotation(Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
  runtime_.RunFrames(2);
  EXPECT_TRUE(SameRotation(Rotation(), engine::math::Euler(first)));
}

}  // namespace
