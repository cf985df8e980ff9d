/*
 * Checks the life of a particle system: playing when shown, stopping, pausing, looping, emitting
 * by hand and being copied. Time moves only through runtime.Step and RunFrames, so a frame count
 * stands for an exact stretch of scaled time, and particle counts follow from rate times time.
 * Playing and having particles are separate states: a stopped system can still hold particles that
 * have yet to age out.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/particle_system.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Ref;

// 60 frames per second; a system of 1 s emitting 10 particles per second that live 10 s.
class ParticleSystemTest : public ::testing::Test {
 protected:
  Ref<ParticleSystem> MakeSystem(bool loop, const char* name = "Effect", const Ref<engine::Transform>& parent = {}) {
    auto object = GameObject::Create(name, parent);
    // The scope stays open until the function returns, after the last setting, so the system
    // starts playing with these values and not with its defaults.
    engine::ConstructionScope scope;  // settings before the effect is shown
    auto system = object->AddComponent<ParticleSystem>();
    system->set_duration(1.0f);
    system->set_loop(loop);
    system->set_emissionRate(10.0f);
    system->set_startLifetime(10.0f);
    return system;
  }

  engine::Runtime runtime;
};

TEST_F(ParticleSystemTest, OnceStopsAfterItsDurationInScaledTime) {
  auto system = MakeSystem(false);
  EXPECT_TRUE(system->isPlaying()) << "plays when shown";
  runtime.RunFrames(59);
  EXPECT_TRUE(system->isPlaying());
  runtime.Step();
  EXPECT_FALSE(system->isPlaying());
  EXPECT_TRUE(system->isStopped());
  // Ten per second for one second gives 10, and with a lifetime of 10 s none has died yet.
  EXPECT_EQ(system->particleCount(), 10);

  system->Play();
  // At half speed the one second of duration takes 120 frames, so frame 119 still plays.
  engine::Time::SetTimeScale(0.5f);
  runtime.RunFrames(119);
  EXPECT_TRUE(system->isPlaying());
  runtime.Step();
  EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesEverything) {
  auto system = MakeSystem(false);
  runtime.RunFrames(30);
  const float time = system->time();
  const int count = system->particleCount();
  engine::Time::SetTimeScale(0.0f);
  runtime.RunFrames(600);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_FLOAT_EQ(system->time(), time);
  EXPECT_EQ(system->particleCount(), count);
}

TEST_F(ParticleSystemTest, LoopingKeepsPlayingAndWrapsItsTime) {
  auto system = MakeSystem(true);
  runtime.RunFrames(90);
  EXPECT_TRUE(system->isPlaying());
  // 90 frames are 1.5 s: the time wraps to 0.5, but emission runs on over the wrap and reaches 15
  // particles.
  EXPECT_NEAR(system->time(), 0.5f, 1e-4f);
  EXPECT_EQ(system->particleCount(), 15);
}

TEST_F(ParticleSystemTest, HiddenAndShownInOneFrameRestarts) {
  auto system = MakeSystem(false);
  runtime.RunFrames(30);
  ASSERT_GT(system->particleCount(), 0);

  // No frame runs between hiding and showing, so the restart must come from the activation itself
  // and not from a check made once per frame.
  system->owner().SetActive(false);
  system->owner().SetActive(true);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->time(), 0.0f);
  EXPECT_EQ(system->particleCount(), 0);
  // Had the old run gone on from 0.5 s, it would have ended after 30 of these frames.
  runtime.RunFrames(59);
  EXPECT_TRUE(system->isPlaying()) << "a full duration again";

  system->set_playOnAwake(false);
  system->owner().SetActive(false);
  system->owner().SetActive(true);
  EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndParticlesAgeOut) {
  auto system = MakeSystem(true);
  system->set_startLifetime(0.5f);
  runtime.RunFrames(30);
  system->Stop();
  const int count = system->particleCount();
  EXPECT_GT(count, 0);
  // Ten frames are about 0.17 s, long enough for the oldest of the 0.5 s particles to die but not
  // the newest. Another 30 bring it to about 0.67 s, past every lifetime.
  runtime.RunFrames(10);
  EXPECT_GT(system->particleCount(), 0);
  EXPECT_LT(system->particleCount(), count) << "no new ones, the oldest gone";
  runtime.RunFrames(30);
  EXPECT_EQ(system->particleCount(), 0);

  system->Play();
  runtime.RunFrames(12);
  // Clearing also rewinds the time, and takes effect at once without a frame.
  system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_EQ(system->time(), 0.0f);
}

TEST_F(ParticleSystemTest, PauseHoldsAndPlayResumes) {
  auto system = MakeSystem(false);
  runtime.RunFrames(30);
  system->Pause();
  runtime.RunFrames(60);
  EXPECT_TRUE(system->isPaused());
  EXPECT_NEAR(system->time(), 0.5f, 1e-4f);
  system->Play();
  // The pause came at 0.5 s and its 60 frames did not count, so 30 more complete the duration.
  runtime.RunFrames(30);
  EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleSystemTest, ControlsReachActiveChildSystems) {
  auto parent = MakeSystem(false, "Effect");
  auto child = MakeSystem(false, "Sparks", parent->transform().Self<engine::Transform>());
  auto hidden = MakeSystem(false, "Hidden", parent->transform().Self<engine::Transform>());
  hidden->owner().SetActive(false);
  parent->Stop();
  EXPECT_TRUE(child->isStopped());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  // Play passes over the child on an inactive object; it is not started out of sight.
  EXPECT_TRUE(hidden->isStopped());
  parent->Stop(false);
  EXPECT_TRUE(child->isPlaying());
}

TEST_F(ParticleSystemTest, EmitRespectsTheLimitAndParticlesCanBeRewritten) {
  auto system = MakeSystem(false);
  system->set_maxParticles(4);
  system->Emit(10);
  std::vector<engine::Particle> particles;
  ASSERT_EQ(system->GetParticles(particles), 4);
  particles[0].position = {1, 2, 3};
  // The count limits how much of the vector is taken: the first two replace the four particles
  // held before.
  system->SetParticles(particles, 2);
  EXPECT_EQ(system->particleCount(), 2);
  system->GetParticles(particles);
  EXPECT_EQ(particles[0].position, glm::vec3(1, 2, 3));
  EXPECT_THROW(system->set_duration(0.0f), std::invalid_argument);
}

TEST_F(ParticleSystemTest, CopyStartsAfresh) {
  auto system = MakeSystem(true);
  runtime.RunFrames(30);
  auto copy = engine::Instantiate(system->gameObject())->GetComponent<ParticleSystem>();
  // Settings such as the duration are copied, but the running state is not: the copy plays from
  // zero with no particles of the original.
  EXPECT_TRUE(copy->isPlaying());
  EXPECT_EQ(copy->time(), 0.0f);
  EXPECT_EQ(copy->particleCount(), 0);
  EXPECT_FLOAT_EQ(copy->duration(), 1.0f);
}

}  // namespace
