/*
 * Checks what BuildNavMesh makes of walkable floors and obstacle boxes: where the mesh ends, what
 * blocks it, which rises and tilts it accepts, and what comes of input with nothing to walk on.
 * Results are read back mostly through SamplePosition and CalculatePath, as a caller would see
 * them. Empty settings mean the defaults, and the expected numbers rest on an agent radius of 0.5.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh_builder.h"
#include "tests/engine/navigation/nav_test_world.h"
#include "tests/support/log_capture.h"

namespace {

using engine::BuildNavMesh;
using engine::NavBox;
using engine::NavGeometry;
using engine::NavMeshBuildSettings;
using engine::NavMeshPathStatus;
using nav_test::Block;
using nav_test::Floor;

TEST(NavMeshBuild, FloorEdgesShrinkByTheAgentRadius) {
  for (float radius : {0.25f, 0.5f, 1.0f}) {
    SCOPED_TRACE(radius);
    NavMeshBuildSettings settings;
    settings.agentRadius = radius;
    auto mesh = BuildNavMesh({Floor(10.0f)}, settings);
    ASSERT_TRUE(mesh);
    // The probe is 10 m outside the floor, so the nearest mesh point lies straight back along x
    // with z unchanged: radius 0.25 puts it at 9.75, radius 1 at 9.
    auto hit = mesh->SamplePosition(glm::vec3(20.0f, 0.0f, 3.0f), 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->position.x, 10.0f - radius, 1e-3f);
    EXPECT_NEAR(hit->position.z, 3.0f, 1e-3f);
    // Agents stand on the floor's top, not a voxel above it.
    EXPECT_NEAR(hit->position.y, 0.0f, 1e-3f);
  }
}

TEST(NavMeshBuild, ObstaclesBlockTheirFootprintPlusTheRadius) {
  struct Case {
    const char* name;
    NavBox obstacle;
    float clearance;  // from the box's centre to the mesh along +x
  };
  // Clearance is half width plus radius, 1 + 0.5 = 1.5. The turned box has 0, which skips the
  // probes along +x below.
  const Case cases[] = {
      {"wall", Block(glm::vec3(0.0f, 1.5f, 0.0f), glm::vec3(1.0f, 1.5f, 3.0f)), 1.5f},
      // Low enough to step onto, still an obstacle.
      {"kerb", Block(glm::vec3(0.0f, 0.1f, 0.0f), glm::vec3(1.0f, 0.1f, 3.0f)), 1.5f},
      // Turned 45 degrees about the vertical: a corner points along +x.
      {"turned", Block(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f, 1.0f, 3.0f),
                       glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 1.0f, 0.0f))),
       0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = BuildNavMesh({Floor(10.0f), c.obstacle}, {});
    ASSERT_TRUE(mesh);
    auto path = mesh->CalculatePath(glm::vec3(-6.0f, 0.0f, 0.0f), glm::vec3(6.0f, 0.0f, 0.0f));
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
    // The straight line is 12 m; rounding the unturned boxes at z = 3.5 takes about 14.4.
    EXPECT_GT(path.Length(), 12.5f) << "goes around";
    // Voxels are a quarter metre wide: the mesh edge lies within one of the exact clearance.
    EXPECT_GT(nav_test::ClosestApproach(path.corners, c.obstacle), 0.5f - 0.26f);
    if (c.clearance > 0.0f) {
      // Probes at 1.2 and 1.8 stand 0.3 m either side of the edge, more than a voxel.
      EXPECT_GT(nav_test::HorizontalDistanceToMesh(*mesh, glm::vec3(c.clearance - 0.3f, 0.0f, 0.0f)), 0.05f);
      EXPECT_LT(nav_test::HorizontalDistanceToMesh(*mesh, glm::vec3(c.clearance + 0.3f, 0.0f, 0.0f)), 1e-3f);
    }
  }
}

TEST(NavMeshBuild, OverheadObstacleBlocksOnlyBelowTheAgentsHeight) {
  for (float bottom : {1.0f, 3.0f}) {
    SCOPED_TRACE(bottom);
    const NavBox beam = Block(glm::vec3(0.0f, bottom + 0.25f, 0.0f), glm::vec3(1.0f, 0.25f, 1.0f));
    auto mesh = BuildNavMesh({Floor(10.0f), beam}, {});
    ASSERT_TRUE(mesh);
    // The short reach keeps ground beside the beam, or its top, from passing for ground under it.
    bool walkableUnder = static_cast<bool>(mesh->SamplePosition(glm::vec3(0.0f), 0.1f));
    EXPECT_EQ(walkableUnder, bottom >= 2.0f);
  }
}

TEST(NavMeshBuild, RaisedFloorIsReachableOnlyWithinTheClimb) {
  for (float rise : {0.25f, 1.0f}) {
    SCOPED_TRACE(rise);
    // The floors meet at x = 5, so only the difference in height can part them.
    NavGeometry boxes = {Floor(5.0f), Floor(5.0f, rise, glm::vec2(10.0f, 0.0f))};
    auto mesh = BuildNavMesh(boxes, {});
    ASSERT_TRUE(mesh);
    auto path = mesh->CalculatePath(glm::vec3(-3.0f, 0.0f, 0.0f), glm::vec3(12.0f, rise, 0.0f));
    ASSERT_NE(path.status, NavMeshPathStatus::Invalid);
    if (rise <= 0.4f) {
      EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
      EXPECT_NEAR(path.corners.back().y, rise, 1e-3f);
    } else {
      // The ledge is an edge like any other: the path ends short of it by the radius.
      EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
      EXPECT_NEAR(path.corners.back().x, 4.5f, 1e-3f);
    }
  }
}

TEST(NavMeshBuild, TiltedFloorIsWalkableUpToTheSlopeLimit) {
  for (float degrees : {30.0f, 60.0f}) {
    SCOPED_TRACE(degrees);
    // Floor supplies the walkable role; position and size are replaced below.
    NavBox ramp = Floor(4.0f);
    ramp.center = glm::vec3(0.0f, 0.0f, 0.0f);
    ramp.halfExtents = glm::vec3(4.0f, 0.1f, 2.0f);
    ramp.rotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
    auto mesh = BuildNavMesh({ramp}, {});
    if (degrees > 45.0f) {
      EXPECT_FALSE(mesh);
      continue;
    }
    ASSERT_TRUE(mesh);
    // On the ramp's top face (within a voxel's width of slope).
    const float topAtCentre = 0.1f / std::cos(glm::radians(degrees));
    // At 30 degrees the top face is at 0.577 + 0.115 = 0.693 for x = 1. The check uses the hit's
    // own x, as the nearest point may lie a little along the slope.
    auto hit = mesh->SamplePosition(glm::vec3(1.0f, std::tan(glm::radians(degrees)) + topAtCentre, 0.0f), 0.5f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->position.y, std::tan(glm::radians(degrees)) * hit->position.x + topAtCentre, 0.25f);
  }
}

TEST(NavMeshBuild, NothingWalkableGivesNoMeshAndAWarning) {
  testing_support::LogCapture log;
  EXPECT_FALSE(BuildNavMesh({}, {}));
  // An obstacle's top is not ground, however wide.
  EXPECT_FALSE(BuildNavMesh({Block(glm::vec3(0.0f), glm::vec3(5.0f))}, {}));
  // A floor narrower than the agent is wide.
  EXPECT_FALSE(BuildNavMesh({Floor(0.4f)}, {}));
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 3u);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST(NavMeshBuild, SameBoxesGiveTheSameMesh) {
  NavGeometry boxes = {Floor(30.0f), Block(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(2.0f, 1.0f, 5.0f)),
                       Block(glm::vec3(10.0f, 1.0f, 8.0f), glm::vec3(1.0f),
                             glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 1.0f, 0.0f)))};
  auto first = BuildNavMesh(boxes, {});
  auto second = BuildNavMesh(boxes, {});
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->polygonCount(), second->polygonCount());
  // The straight line cuts the first block, passing x = 0 at z = 4.5 where the block reaches 5, so
  // the path has to bend. Corners are compared exactly, without tolerance.
  auto a = first->CalculatePath(glm::vec3(-20.0f, 0.0f, 0.0f), glm::vec3(20.0f, 0.0f, 9.0f));
  auto b = second->CalculatePath(glm::vec3(-20.0f, 0.0f, 0.0f), glm::vec3(20.0f, 0.0f, 9.0f));
  EXPECT_EQ(a.corners, b.corners);
}

}  // namespace
