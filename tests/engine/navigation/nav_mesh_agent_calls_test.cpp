/*
 * Covers what an agent does when it cannot be steered and how it gets onto, off and back onto a
 * mesh. The call tests bring an agent into a state where it is disabled, off the mesh or under an
 * inactive parent, then hand it to one shared check that runs a table of calls and expects one
 * error from each and no motion. The placement tests follow the path and position through
 * disabling, warping, moves by code, meshes installed and removed, and copying.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "tests/engine/navigation/nav_test_world.h"
#include "tests/support/log_capture.h"

namespace {

using nav_test::Floor;
using nav_test::NavWorld;

struct PathCall {
  // Also the name expected inside the logged message, which is why the setter and the getter of
  // isStopped share one.
  const char* name;
  std::function<void(engine::NavMeshAgent&)> call;
};

// Calls that return something check it inside the lambda: false for a destination or a stop flag,
// and infinity for the distance.
const PathCall kPathCalls[] = {
    {"SetDestination",
     [](engine::NavMeshAgent& agent) { EXPECT_FALSE(agent.SetDestination(glm::vec3(5.0f, 0.0f, 0.0f))); }},
    {"ResetPath", [](engine::NavMeshAgent& agent) { agent.ResetPath(); }},
    {"isStopped", [](engine::NavMeshAgent& agent) { agent.set_isStopped(true); }},
    {"isStopped", [](engine::NavMeshAgent& agent) { EXPECT_FALSE(agent.isStopped()); }},
    {"remainingDistance", [](engine::NavMeshAgent& agent) { EXPECT_TRUE(std::isinf(agent.remainingDistance())); }},
};

// Expects an agent that is already unusable. The order of the table matters for isStopped: the
// setter runs just before the getter, which must still answer false.
void ExpectEachCallLogsAndDoesNothing(NavWorld& world, engine::NavMeshAgent& agent) {
  const glm::vec3 start = agent.transform().position();
  for (const auto& call : kPathCalls) {
    SCOPED_TRACE(call.name);
    // A new capture for each call, so the count of one belongs to that call alone.
    testing_support::LogCapture log;
    call.call(agent);
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error)[0],
              std::string("\"") + call.name +
                  "\" can only be called on an active agent that has been placed on a NavMesh.");
  }
  // Half a second of frames shows that no call left something behind that starts the agent later.
  world.runtime.RunFrames(30);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.transform().position(), start);
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
}

TEST(AgentCalls, OnADisabledAgentLogAndDoNothing) {
  NavWorld world{{Floor(10.0f)}};
  auto agent = world.AddAgent(glm::vec3(0.0f));
  agent->set_enabled(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  ExpectEachCallLogsAndDoesNothing(world, *agent);
}

TEST(AgentCalls, OnAnAgentOffTheMeshLogAndDoNothing) {
  NavWorld world{{Floor(10.0f)}};
  // Opened before the agent is added, since the message about the distance is logged while it is
  // being placed.
  testing_support::LogCapture log;
  // The floor reaches to 10, so this is 20 m away from it, well beyond the reach for snapping.
  auto agent = world.AddAgent(glm::vec3(0.0f, 0.0f, 30.0f));
  EXPECT_TRUE(log.Contains("too far from the navigation mesh"));
  EXPECT_FALSE(agent->isOnNavMesh());
  ExpectEachCallLogsAndDoesNothing(world, *agent);
}

TEST(AgentCalls, OnAnAgentInactiveInHierarchyLogAndDoNothing) {
  NavWorld world{{Floor(10.0f)}};
  auto parent = engine::GameObject::Create("parent");
  auto agent = world.AddAgent(glm::vec3(1.0f, 0.0f, 1.0f));
  agent->transform().SetParent(parent->transformRef());
  // The agent itself stays enabled; only its parent is switched off, and that must be enough.
  parent->SetActive(false);
  ExpectEachCallLogsAndDoesNothing(world, *agent);
}

TEST(AgentPlacement, DisablingDropsThePathAndEnablingPlacesTheAgentAnew) {
  NavWorld world{{Floor(10.0f)}};
  // Starts 0.3 above the floor so that the snap down to the mesh can be seen.
  auto agent = world.AddAgent(glm::vec3(-5.0f, 0.3f, 0.0f));
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_NEAR(agent->transform().position().y, 0.0f, 1e-4f) << "placed on the mesh";
  agent->SetDestination(glm::vec3(5.0f, 0.0f, 0.0f));
  world.runtime.RunFrames(30);

  agent->set_enabled(false);
  EXPECT_FALSE(agent->hasPath());
  // Disabling takes the agent out of the module at once, before another frame is run.
  EXPECT_EQ(world.runtime.GetModule<engine::NavigationModule>().agentCount(), 0);
  // Moved while off (a knock-back), then put back.
  agent->transform().set_position(glm::vec3(2.0f, 0.5f, 3.0f));
  world.runtime.RunFrames(10);
  // Exact, height included: while disabled, nothing pulls the object back to the mesh.
  EXPECT_EQ(agent->transform().position(), glm::vec3(2.0f, 0.5f, 3.0f));
  agent->set_enabled(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath());
  // Enabling snaps it down from 0.5 to the floor, at the place it was moved to and not where it
  // was disabled.
  EXPECT_NEAR(glm::distance(agent->transform().position(), glm::vec3(2.0f, 0.0f, 3.0f)), 0.0f, 1e-4f);
  // The earlier destination must not come back to life, so the agent has to stand still in these
  // frames.
  world.runtime.RunFrames(10);
  EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
}

TEST(AgentPlacement, WarpSnapsOntoTheMeshAndDropsThePath) {
  NavWorld world{{Floor(10.0f)}};
  testing_support::LogCapture log;
  auto agent = world.AddAgent(glm::vec3(0.0f));
  agent->SetDestination(glm::vec3(5.0f, 0.0f, 0.0f));
  // Past the edge (9.5) and above the floor.
  EXPECT_TRUE(agent->Warp(glm::vec3(10.2f, 0.4f, 1.0f)));
  // The mesh ends half a metre inside the floor's edge at 10, so a warp to x 10.2 lands at 9.5 and
  // the height of 0.4 is dropped.
  EXPECT_NEAR(glm::distance(agent->transform().position(), glm::vec3(9.5f, 0.0f, 1.0f)), 0.0f, 1e-3f);
  EXPECT_FALSE(agent->hasPath());
  // If the old path had survived the warp, the agent would have walked off towards x 5 by now.
  world.runtime.RunFrames(10);
  EXPECT_NEAR(glm::distance(agent->transform().position(), glm::vec3(9.5f, 0.0f, 1.0f)), 0.0f, 1e-3f);

  // Too far from the mesh: nothing moves.
  EXPECT_FALSE(agent->Warp(glm::vec3(30.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_NEAR(agent->transform().position().x, 9.5f, 1e-3f);

  // Disabled: no error (warp and enable is how a pushed body is put back), and no move.
  agent->set_enabled(false);
  EXPECT_FALSE(agent->Warp(glm::vec3(0.0f)));
  EXPECT_NEAR(agent->transform().position().x, 9.5f, 1e-3f);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST(AgentPlacement, MovingTheTransformByCodeContinuesFromThere) {
  NavWorld world{{Floor(10.0f)}};
  auto agent = world.AddAgent(glm::vec3(-5.0f, 0.0f, 0.0f));
  agent->SetDestination(glm::vec3(5.0f, 0.0f, 0.0f));
  world.runtime.RunFrames(10);
  agent->transform().set_position(glm::vec3(0.0f, 0.0f, 5.0f));
  // One step is enough for the agent to take up the moved transform. It must stay near the new
  // place instead of being drawn back, and still hold its path.
  world.runtime.Step();
  EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(0.0f, 0.0f, 5.0f)), 0.1f);
  EXPECT_TRUE(agent->hasPath());
  world.RunUntilStill(*agent, 10.0f);
  EXPECT_LT(glm::distance(agent->transform().position(), glm::vec3(5.0f, 0.0f, 0.0f)), 0.1f);
}

TEST(AgentPlacement, AgentsWaitForAMeshAndFollowItsChanges) {
  // A bare runtime without NavWorld, because the agent has to exist before any mesh does.
  engine::Runtime runtime;
  auto& navigation = runtime.GetModule<engine::NavigationModule>();
  auto object = engine::GameObject::Create("agent");
  object->transform().set_position(glm::vec3(1.0f, 2.5f, 1.0f));
  auto agent = object->AddComponent<engine::NavMeshAgent>();
  EXPECT_FALSE(agent->isOnNavMesh());

  // Only the addresses are used, as the keys under which the two meshes are installed and removed;
  // the values mean nothing.
  int low = 0, high = 0;
  navigation.Install(&low, engine::BuildNavMesh({Floor(10.0f)}, {}));
  EXPECT_FALSE(agent->isOnNavMesh()) << "2.5 m above the floor";
  // The agent waits at height 2.5. The low floor is 2.5 m below and out of reach, the one at 1.5
  // just 1 m below, so this install places it.
  navigation.Install(&high, engine::BuildNavMesh({Floor(10.0f, 1.5f)}, {}));
  ASSERT_TRUE(agent->isOnNavMesh());
  EXPECT_NEAR(agent->transform().position().y, 1.5f, 1e-4f);
  agent->SetDestination(glm::vec3(5.0f, 1.5f, 1.0f));

  navigation.Uninstall(&high);
  EXPECT_TRUE(agent->isOnNavMesh()) << "1.5 m above the low floor: within reach";
  // The path belonged to the mesh that was removed; the agent keeps a place on the low floor but
  // has to be given its destination again.
  EXPECT_FALSE(agent->hasPath());
  EXPECT_NEAR(agent->transform().position().y, 0.0f, 1e-4f);
  navigation.Uninstall(&low);
  EXPECT_FALSE(agent->isOnNavMesh());
}

TEST(AgentPlacement, ACopyTakesTheSettingsAndIsPlacedWhereItIsMade) {
  NavWorld world{{Floor(10.0f)}};
  auto agent = world.AddAgent(glm::vec3(-5.0f, 0.0f, 0.0f));
  agent->set_speed(6.0f);
  agent->set_stoppingDistance(1.25f);
  agent->set_obstacleAvoidance(engine::ObstacleAvoidance::Low);
  // Gives the original a path, so that the copy having none says something.
  agent->SetDestination(glm::vec3(5.0f, 0.0f, 0.0f));
  auto copy =
      engine::Instantiate(agent->gameObject(), glm::vec3(0.0f, 0.0f, 4.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  auto copied = copy->GetComponent<engine::NavMeshAgent>();
  EXPECT_EQ(copied->speed(), 6.0f);
  EXPECT_EQ(copied->stoppingDistance(), 1.25f);
  EXPECT_EQ(copied->obstacleAvoidance(), engine::ObstacleAvoidance::Low);
  EXPECT_TRUE(copied->isOnNavMesh());
  EXPECT_FALSE(copied->hasPath());
  EXPECT_NEAR(glm::distance(copied->transform().position(), glm::vec3(0.0f, 0.0f, 4.0f)), 0.0f, 1e-4f);
}

}  // namespace
