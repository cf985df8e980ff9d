/*
 * Runs several agents at once and checks that they avoid each other, that a repeated run gives
 * identical positions, and that adding agents late leaves existing paths alone. Each scene builds
 * its own NavWorld, so nothing carries over between runs.
 */
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/navigation/nav_test_world.h"

namespace {

using nav_test::Floor;
using nav_test::NavWorld;

TEST(Crowd, TwoAgentsHeadingAtEachOtherPassAndBothArrive) {
  NavWorld world{{Floor(20.0f)}};
  // Both walk the same line from opposite ends, 12 m apart, so neither can arrive without the
  // other being passed.
  const glm::vec3 west(-6.0f, 0.0f, 0.0f), east(6.0f, 0.0f, 0.0f);
  auto a = world.AddAgent(west, "a");
  auto b = world.AddAgent(east, "b");
  a->SetDestination(east);
  b->SetDestination(west);
  float closest = 100.0f;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    world.runtime.Step();
    // Tracked after each frame, because an overlap in the middle would not show in the final
    // positions.
    closest = std::min(closest, glm::distance(a->transform().position(), b->transform().position()));
  }
  EXPECT_LT(glm::distance(a->transform().position(), east), 0.1f);
  EXPECT_LT(glm::distance(b->transform().position(), west), 0.1f);
  // They stepped aside rather than through each other.
  EXPECT_GT(closest, a->radius() + b->radius() - 0.2f);
}

// Positions after a scripted crowd scene: a ring of agents crossing to the opposite side.
std::vector<glm::vec3> RunRing(int agents, int frames) {
  NavWorld world{{Floor(20.0f), nav_test::Block(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f))}};
  std::vector<engine::Ref<engine::NavMeshAgent>> crowd;
  for (int i = 0; i < agents; ++i) {
    // Spaces the agents evenly on a circle of radius 12. With 24 agents they stand 15 degrees
    // apart, and number 6 starts at about (0, 0, 12) and heads for (0, 0, -12), with the block in
    // its way.
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(agents);
    const glm::vec3 offset(std::cos(angle) * 12.0f, 0.0f, std::sin(angle) * 12.0f);
    crowd.push_back(world.AddAgent(offset));
    crowd.back()->SetDestination(-offset);
  }
  world.runtime.RunFrames(frames);
  std::vector<glm::vec3> positions;
  for (const auto& agent : crowd) positions.push_back(agent->transform().position());
  return positions;
}

TEST(Crowd, SameScriptGivesTheSameFrames) {
  const auto first = RunRing(24, 240);
  const auto second = RunRing(24, 240);
  // Compared without tolerance, float for float and in order of creation.
  EXPECT_EQ(first, second);
}

TEST(Crowd, GrowsBeyondItsFirstCapacityWithoutLosingPaths) {
  NavWorld world{{Floor(30.0f)}};
  std::vector<engine::Ref<engine::NavMeshAgent>> crowd;
  for (int i = 0; i < 64; ++i) {
    crowd.push_back(world.AddAgent(glm::vec3(-20.0f, 0.0f, static_cast<float>(i - 32) * 0.8f)));
    crowd.back()->SetDestination(glm::vec3(20.0f, 0.0f, static_cast<float>(i - 32) * 0.8f));
  }
  world.runtime.RunFrames(30);
  // Read again after the additions with no frame in between, so any difference would come from the
  // additions themselves.
  const float before = crowd.front()->remainingDistance();
  for (int i = 0; i < 40; ++i) crowd.push_back(world.AddAgent(glm::vec3(0.0f, 0.0f, -28.0f + i * 1.2f)));
  for (const auto& agent : crowd) ASSERT_TRUE(agent->isOnNavMesh());
  // Only the first 64 were given a destination; the 40 added later have no path to check.
  for (int i = 0; i < 64; ++i) ASSERT_TRUE(crowd[i]->hasPath());
  EXPECT_NEAR(crowd.front()->remainingDistance(), before, 1e-3f);
  world.runtime.RunFrames(30);
  EXPECT_LT(crowd.front()->remainingDistance(), before - 1.0f) << "still walking";
}

}  // namespace
