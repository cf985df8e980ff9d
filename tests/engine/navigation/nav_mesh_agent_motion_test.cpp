/*
 * Follows single agents frame by frame or until they stand still, and checks route, speed,
 * braking, turning and where a destination ends up. Most tests share a fixture with one wall in
 * the middle of a floor, and those that need a clear run use the lines at z 10 or -10, beyond the
 * wall's ends. The last test uses two separate floors to get a path that cannot reach its target.
 * The frame counts assume 60 frames to the second.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh.h"
#include "tests/engine/navigation/nav_test_world.h"

namespace {

using engine::NavMeshPathStatus;
using nav_test::Block;
using nav_test::Floor;
using nav_test::NavWorld;

// Spans x from -1 to 1 and z from -5 to 5. The mesh keeps another half metre clear around it, so
// walkable ground starts at x -1.5 on the west side.
const engine::NavBox kWall = Block(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f, 1.0f, 5.0f));

class AgentMotion : public testing::Test {
 protected:
  NavWorld world{{Floor(20.0f), kWall}};
};

TEST_F(AgentMotion, WalksAroundAnObstacleToItsDestination) {
  auto agent = world.AddAgent(glm::vec3(-8.0f, 0.0f, 0.0f));
  const glm::vec3 target(8.0f, 0.0f, 0.0f);
  ASSERT_TRUE(agent->SetDestination(target));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_FALSE(agent->pathPending());
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
  // The straight line is 16 m and runs through the wall. Around the corners near z 5.5 it is about
  // 8.5 + 3 + 8.5 = 20 m, so 16.5 tells the two apart.
  EXPECT_GT(agent->remainingDistance(), 16.5f) << "the path bends around the wall";

  std::vector<glm::vec3> track{agent->transform().position()};
  for (int frame = 0; frame < 60 * 15; ++frame) {
    world.runtime.Step();
    track.push_back(agent->transform().position());
    // Checked after each frame, since a short burst above the limit would not show at the end.
    ASSERT_LE(glm::length(agent->velocity()), agent->speed() + 1e-3f);
  }
  EXPECT_LT(glm::distance(agent->transform().position(), target), 0.1f);
  EXPECT_LT(agent->remainingDistance(), 0.1f);
  EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
  EXPECT_TRUE(agent->hasPath()) << "arriving keeps the path";
  // Its centre keeps (nearly) a radius away from the wall all the way.
  EXPECT_GT(nav_test::ClosestApproach(track, kWall), agent->radius() - 0.1f);
}

TEST_F(AgentMotion, BrakesToAStopAtTheStoppingDistance) {
  for (float stopping : {0.0f, 1.5f, 4.0f}) {
    SCOPED_TRACE(stopping);
    auto agent = world.AddAgent(glm::vec3(-10.0f, 0.0f, 10.0f));
    agent->set_stoppingDistance(stopping);
    const glm::vec3 target(10.0f, 0.0f, 10.0f);
    agent->SetDestination(target);
    world.RunUntilStill(*agent, 15.0f);
    // The agent stops short by the stopping distance: with 4 it ends near x 6 on its way to x 10.
    EXPECT_NEAR(glm::distance(agent->transform().position(), target), stopping, 0.1f);
    EXPECT_NEAR(agent->remainingDistance(), stopping, 0.1f);
    // Clears the spot for the next round, whose agent starts at the same point and must not have
    // to avoid this one.
    engine::Destroy(agent->gameObject());
    world.runtime.Step();
  }
}

TEST_F(AgentMotion, SpeedAndAccelerationLimitTheMotion) {
  auto agent = world.AddAgent(glm::vec3(-10.0f, 0.0f, 10.0f));
  agent->set_speed(2.0f);
  agent->set_acceleration(4.0f);
  agent->SetDestination(glm::vec3(10.0f, 0.0f, 10.0f));
  world.runtime.RunFrames(15);  // a quarter of a second: at most 1 m/s gained
  EXPECT_LE(glm::length(agent->velocity()), 1.0f + 1e-3f);
  EXPECT_GT(glm::length(agent->velocity()), 0.5f);
  // Two more seconds at 4 m/s each second are ample to reach the limit of 2, and at that speed the
  // 20 m path is far from its end, so braking has not begun.
  world.runtime.RunFrames(120);
  EXPECT_NEAR(glm::length(agent->velocity()), 2.0f, 1e-3f);
}

TEST_F(AgentMotion, TimeScaleAppliesAndZeroFreezes) {
  auto agent = world.AddAgent(glm::vec3(-10.0f, 0.0f, 10.0f));
  agent->SetDestination(glm::vec3(10.0f, 0.0f, 10.0f));
  // Gets the agent up to cruising speed first, so the distances measured below are not bent by
  // acceleration.
  world.runtime.RunFrames(60);
  engine::Time::SetTimeScale(0.0f);
  const glm::vec3 frozen = agent->transform().position();
  world.runtime.RunFrames(60);
  EXPECT_EQ(agent->transform().position(), frozen);
  // At cruising speed, half the time scale covers half the ground.
  engine::Time::SetTimeScale(1.0f);
  world.runtime.RunFrames(30);
  // The frozen position can serve as the starting point because nothing moved while the scale was
  // zero.
  const float fullScale = agent->transform().position().x - frozen.x;
  engine::Time::SetTimeScale(0.5f);
  world.runtime.RunFrames(30);
  // Takes off both the start and the full-speed stretch, leaving only the second half second. If
  // the first covered 1.8 m, this one must cover 0.9, give or take 0.02.
  const float halfScale = agent->transform().position().x - frozen.x - fullScale;
  EXPECT_NEAR(halfScale, fullScale * 0.5f, 0.02f);
}

TEST_F(AgentMotion, StoppedAgentBrakesAndKeepsItsPath) {
  auto agent = world.AddAgent(glm::vec3(-10.0f, 0.0f, 10.0f));
  agent->SetDestination(glm::vec3(10.0f, 0.0f, 10.0f));
  world.runtime.RunFrames(60);
  agent->set_isStopped(true);
  world.RunUntilStill(*agent, 2.0f);
  EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
  EXPECT_TRUE(agent->hasPath());
  // Measured at rest, so the drop after the release shows that the kept path is taken up again
  // without a new destination.
  const float left = agent->remainingDistance();
  agent->set_isStopped(false);
  world.runtime.RunFrames(30);
  EXPECT_LT(agent->remainingDistance(), left - 0.5f);
}

TEST_F(AgentMotion, ResetPathStopsTheAgent) {
  auto agent = world.AddAgent(glm::vec3(-10.0f, 0.0f, 10.0f));
  agent->SetDestination(glm::vec3(10.0f, 0.0f, 10.0f));
  world.runtime.RunFrames(60);
  agent->ResetPath();
  EXPECT_FALSE(agent->hasPath());
  // An agent on the mesh without a path reports zero here.
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Invalid);
  world.RunUntilStill(*agent, 2.0f);
  EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
  // Without a path the destination is the agent's own position, wherever braking brought it to
  // rest.
  EXPECT_EQ(agent->destination(), agent->transform().position());
}

TEST_F(AgentMotion, TurnsTowardsItsHeadingAtTheAngularSpeed) {
  auto agent = world.AddAgent(glm::vec3(-10.0f, 0.0f, 10.0f));
  agent->set_angularSpeed(90.0f);
  // Facing +z, heading +x: a quarter turn, one second at 90 degrees a second.
  agent->SetDestination(glm::vec3(10.0f, 0.0f, 10.0f));
  world.runtime.RunFrames(30);
  // The agent starts unturned, so the angle of its whole rotation is the angle turned so far: half
  // a second at 90 degrees a second gives 45.
  const float halfway = glm::degrees(glm::angle(agent->transform().rotation()));
  EXPECT_NEAR(halfway, 45.0f, 2.0f);
  // One and a half seconds in all, longer than the turn needs, so overshooting the heading would
  // show too.
  world.runtime.RunFrames(60);
  EXPECT_NEAR(glm::dot(agent->transform().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-3f);

  auto still = world.AddAgent(glm::vec3(-10.0f, 0.0f, -10.0f));
  still->set_updateRotation(false);
  still->SetDestination(glm::vec3(10.0f, 0.0f, -10.0f));
  world.runtime.RunFrames(60);
  // Exact: with updateRotation off the rotation is not touched at all, though the agent is walking
  // along x.
  EXPECT_EQ(still->transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(AgentMotion, OffMeshDestinationResolvesToTheNearestMeshPoint) {
  auto agent = world.AddAgent(glm::vec3(-10.0f, 0.0f, 10.0f));
  ASSERT_TRUE(agent->SetDestination(glm::vec3(-10.0f, 3.0f, 40.0f)));
  const glm::vec3 destination = agent->destination();
  // The mesh ends at 20 - 0.5 = 19.5, so z is pulled in from 40, the height drops to the floor and
  // x stays as asked.
  EXPECT_NEAR(glm::distance(destination, glm::vec3(-10.0f, 0.0f, 19.5f)), 0.0f, 1e-3f);
  ASSERT_TRUE(engine::NavMesh::SamplePosition(destination, 1e-3f));
  // The path counts as complete because it reaches the resolved point, even though the requested
  // one lies off the mesh.
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
  world.RunUntilStill(*agent, 10.0f);
  EXPECT_LT(glm::distance(agent->transform().position(), destination), 0.1f);
}

// A chased target a little above the floor moves a little each frame: beside the wall, into the
// wall's margin (off the mesh) and out again. Each destination is the mesh point nearest its
// target, on the floor, as a fresh path's would be.
TEST_F(AgentMotion, ADestinationMovedALittleEndsAtTheMeshPointNearestTheTarget) {
  auto agent = world.AddAgent(glm::vec3(-8.0f, 0.0f, 0.0f));
  glm::vec3 nearest(0.0f);
  // The third target, at x -1.4, is inside the margin that begins at -1.5, so its nearest mesh
  // point is about (-1.5, 0, -0.1); the others lie over walkable ground.
  for (const glm::vec3 target : {glm::vec3(-2.0f, 0.3f, -0.5f), glm::vec3(-1.75f, 0.3f, -0.35f),
                                 glm::vec3(-1.4f, 0.3f, -0.1f), glm::vec3(-1.8f, 0.3f, 0.2f),
                                 glm::vec3(-1.9f, 0.3f, 0.6f)}) {
    SCOPED_TRACE(target.z);
    ASSERT_TRUE(agent->SetDestination(target));
    // Asks the mesh directly, which gives an answer independent of the agent's path. The last one
    // is kept for the arrival check after the loop.
    nearest = world.mesh->SamplePosition(target, 2.0f).value().position;
    EXPECT_LT(glm::distance(agent->destination(), nearest), 1e-3f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    // A few frames between targets make each new destination arrive while the agent is already
    // under way.
    for (int frame = 0; frame < 3; ++frame) world.runtime.Step();
  }
  world.RunUntilStill(*agent, 10.0f);
  EXPECT_LT(glm::distance(agent->transform().position(), nearest), 0.1f);
}

TEST(AgentPartialPath, UnreachableDestinationEndsNearestTheTarget) {
  // The first floor ends at x 5 and the second begins at 14 - 5 = 9, which leaves a gap of 4 m
  // that no path crosses.
  NavWorld world{{Floor(5.0f), Floor(5.0f, 0.0f, glm::vec2(14.0f, 0.0f))}};
  auto agent = world.AddAgent(glm::vec3(-2.0f, 0.0f, 1.0f));
  ASSERT_TRUE(agent->SetDestination(glm::vec3(14.0f, 0.0f, 1.0f)));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
  // The closest reachable point is on the first floor's mesh edge, 5 - 0.5 = 4.5, at the target's
  // own z.
  EXPECT_NEAR(glm::distance(agent->destination(), glm::vec3(4.5f, 0.0f, 1.0f)), 0.0f, 1e-3f);
  world.RunUntilStill(*agent, 10.0f);
  EXPECT_LT(glm::distance(agent->transform().position(), agent->destination()), 0.1f);
}

}  // namespace
