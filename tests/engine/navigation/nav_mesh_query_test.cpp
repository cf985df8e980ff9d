/*
 * Covers lookups on a finished mesh and the static NavMesh calls that go to whichever mesh is in
 * use. Path status depends on which end is off the mesh: a stray target is moved to the nearest
 * mesh point, while a start too far away fails the path.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh.h"
#include "tests/engine/navigation/nav_test_world.h"

namespace {

using engine::NavMeshPathStatus;
using nav_test::Block;
using nav_test::Floor;

TEST(NavMeshQuery, SamplePositionFindsTheNearestPointWithinTheDistance) {
  auto mesh = engine::BuildNavMesh({Floor(10.0f)}, {});
  ASSERT_TRUE(mesh);
  auto above = mesh->SamplePosition(glm::vec3(2.0f, 0.5f, -3.0f), 1.0f);
  ASSERT_TRUE(above);
  EXPECT_NEAR(glm::distance(above->position, glm::vec3(2.0f, 0.0f, -3.0f)), 0.0f, 1e-4f);
  // Distance is measured in three dimensions, so height above the mesh counts.
  EXPECT_NEAR(above->distance, 0.5f, 1e-4f);
  // The edge is at 9.5: 1.5 away.
  EXPECT_FALSE(mesh->SamplePosition(glm::vec3(11.0f, 0.0f, 0.0f), 1.4f));
  auto beside = mesh->SamplePosition(glm::vec3(11.0f, 0.0f, 0.0f), 1.6f);
  ASSERT_TRUE(beside);
  EXPECT_NEAR(beside->position.x, 9.5f, 1e-3f);
}

TEST(NavMeshQuery, PathToAnOffMeshPointEndsAtItsNearestMeshPoint) {
  auto mesh = engine::BuildNavMesh({Floor(10.0f)}, {});
  auto path = mesh->CalculatePath(glm::vec3(0.0f), glm::vec3(30.0f, 4.0f, 2.0f));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  // Start and end only: nothing stands between them to add a corner.
  ASSERT_EQ(path.corners.size(), 2u);
  EXPECT_NEAR(glm::distance(path.corners.back(), glm::vec3(9.5f, 0.0f, 2.0f)), 0.0f, 1e-3f);
}

TEST(NavMeshQuery, PathToAnotherIslandIsPartialAndEndsNearestTheTarget) {
  // Two floors 4 m apart.
  auto mesh = engine::BuildNavMesh({Floor(5.0f), Floor(5.0f, 0.0f, glm::vec2(14.0f, 0.0f))}, {});
  auto path = mesh->CalculatePath(glm::vec3(-2.0f, 0.0f, 1.0f), glm::vec3(14.0f, 0.0f, 1.0f));
  EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
  // x = 4.5 is the first floor's edge, 5 less the radius.
  EXPECT_NEAR(glm::distance(path.corners.back(), glm::vec3(4.5f, 0.0f, 1.0f)), 0.0f, 1e-3f);
}

TEST(NavMeshQuery, PathFromOffTheMeshIsInvalid) {
  auto mesh = engine::BuildNavMesh({Floor(10.0f)}, {});
  auto path = mesh->CalculatePath(glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
}

TEST(NavMeshQuery, StaticQueriesUseTheMeshInUse) {
  engine::Runtime runtime;
  EXPECT_FALSE(engine::NavMesh::SamplePosition(glm::vec3(0.0f), 100.0f));
  EXPECT_EQ(engine::NavMesh::CalculatePath(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f)).status,
            NavMeshPathStatus::Invalid);

  auto& navigation = runtime.GetModule<engine::NavigationModule>();
  // Only the addresses matter: they tell the two owners apart for Uninstall.
  int first = 0, second = 0;
  navigation.Install(&first, engine::BuildNavMesh({Floor(10.0f)}, {}));
  navigation.Install(&second, engine::BuildNavMesh({Floor(10.0f, 3.0f)}, {}));
  // A reach of 5 covers floors at both 0 and 3, so the height shows which mesh answered; the later
  // install wins until it is removed.
  EXPECT_NEAR(engine::NavMesh::SamplePosition(glm::vec3(0.0f), 5.0f)->position.y, 3.0f, 1e-3f);
  navigation.Uninstall(&second);
  EXPECT_NEAR(engine::NavMesh::SamplePosition(glm::vec3(0.0f), 5.0f)->position.y, 0.0f, 1e-3f);
  navigation.Uninstall(&first);
  EXPECT_FALSE(engine::NavMesh::current());
}

}  // namespace
