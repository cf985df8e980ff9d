/*
 * Checks that particles are pulled towards a target once a delay has passed. The fixture places
 * two particles by hand, and the tests step the runtime and read the positions back from the
 * particle system. They cover the first pull, the distance at which it stops, a stopped game clock
 * and switching the mover off and on.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/render/particle_system.h"
#include "game/core/particle_move.h"

namespace {

using Utils::Particle::ParticleMove;

// Eighth-second frames; a still particle system holding two scripted particles, one far from
// the target and one already within reach.
class ParticleMoveTest : public ::testing::Test {
 protected:
  static constexpr glm::vec3 kGoal{1.0f, 0.0f, 0.0f};
  // Starts 2 units from the goal, while the near particle at 0.05 is already inside the arrival
  // distance of 0.1.
  static constexpr glm::vec3 kFar{3.0f, 0.0f, 0.0f};
  static constexpr glm::vec3 kNear{1.05f, 0.0f, 0.0f};

  ParticleMoveTest() : runtime_(engine::Runtime::Options{0.125, 0.02}) {
    auto effect = engine::GameObject::Create("Coins");
    system_ = effect->AddComponent<engine::ParticleSystem>();
    system_->set_playOnAwake(false);
    PlaceParticles(kFar, kNear);

    auto target = engine::GameObject::Create("CoinCounter");
    target->transform().set_position(kGoal);
    mover_ = engine::GameObject::Create("Mover")->AddComponent<ParticleMove>();
    mover_->system = system_;
    mover_->target = target->transformRef();
    // Two frames of 0.125 s. The first frame starts the delay, so the first pull comes in the
    // fourth.
    mover_->delayMoveTime = 0.25f;
  }

  void PlaceParticles(glm::vec3 far, glm::vec3 near) {
    std::vector<engine::Particle> particles(2);
    particles[0].position = far;
    particles[1].position = near;
    // A lifetime of 100 s outlasts the longest run, 120 frames or 15 s, so no particle expires
    // during a test.
    for (auto& particle : particles) particle.remainingLifetime = particle.startLifetime = 100.0f;
    system_->SetParticles(particles, 2);
  }
  glm::vec3 Position(int index) const {
    std::vector<engine::Particle> particles;
    system_->GetParticles(particles);
    return particles.at(index).position;
  }

  engine::Runtime runtime_;
  engine::Ref<engine::ParticleSystem> system_;
  engine::Ref<ParticleMove> mover_;
};

TEST_F(ParticleMoveTest, PullBeginsTheDelayAfterTheFirstFrameAndHalvesTheDistance) {
  runtime_.RunFrames(3);
  EXPECT_EQ(Position(0), kFar);
  runtime_.Step();
  // clamp(4 x 0.125) = 0.5 of the way.
  EXPECT_FLOAT_EQ(Position(0).x, 2.0f);
}

TEST_F(ParticleMoveTest, ParticlesWithinReachStayWhereTheyAre) {
  runtime_.RunFrames(60);
  EXPECT_EQ(Position(1), kNear);
  // Five pulls take the distance from 2 through 1, 0.5, 0.25 and 0.125 to 0.0625; 0.125 is still
  // out of reach, so it is halved once more.
  const float left = glm::distance(Position(0), kGoal);
  EXPECT_LE(left, ParticleMove::kArrivedDistance);
  EXPECT_FLOAT_EQ(left, 0.0625f) << "halved from 2 until within 0.1, then left alone";
}

TEST_F(ParticleMoveTest, AStoppedGameClockKeepsOneDelayWaitingNotOnePerFrame) {
  engine::Time::SetTimeScale(0.0f);
  runtime_.RunFrames(120);
  // A new wait in each of the 120 frames would pile up here and release many pulls once the clock
  // runs again.
  EXPECT_EQ(runtime_.scheduler().WaitingCount(), 1u);
  EXPECT_EQ(Position(0), kFar);
  engine::Time::SetTimeScale(1.0f);
  runtime_.RunFrames(3);
  EXPECT_FLOAT_EQ(Position(0).x, 2.0f);
}

TEST_F(ParticleMoveTest, ReEnablingWaitsTheDelayAgain) {
  runtime_.RunFrames(10);
  mover_->owner().SetActive(false);
  // Ten frames have already pulled the far particle in, so both are put back to make the second
  // delay visible.
  PlaceParticles(kFar, kNear);
  mover_->owner().SetActive(true);
  EXPECT_FALSE(mover_->showFx);
  runtime_.RunFrames(3);
  EXPECT_EQ(Position(0), kFar);
  runtime_.Step();
  EXPECT_FLOAT_EQ(Position(0).x, 2.0f);
}

}  // namespace
