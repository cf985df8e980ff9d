/*
 * Checks how NavMeshSurface turns the scene's box colliders into the mesh in use. Enabling a
 * surface collects the boxes, then takes a baked mesh if its fingerprint matches them or builds
 * one, and installs the result; disabling or destroying the surface removes it again. A baked mesh
 * must therefore be set while the object is still inactive, and tests that change settings later
 * call Build again. Agents and a kinematic body are then tried on the installed mesh.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/navigation/baked_nav_mesh.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/navigation/nav_test_world.h"
#include "tests/support/log_capture.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::NavMeshSurface;
using engine::Ref;

class SurfaceTest : public testing::Test {
 protected:
  SurfaceTest() { engine::Layers::Define("Ground"); }

  // A box centred on its object, with `size` as full edge lengths, unlike the half extents Block
  // takes.
  static Ref<GameObject> Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                             const char* layer = "Default", const Ref<engine::Transform>& parent = {}) {
    auto object = GameObject::Create(name, parent);
    object->set_layer(layer);
    object->transform().set_position(position);
    object->AddComponent<BoxCollider>(glm::vec3(0.0f), size);
    return object;
  }
  static Ref<GameObject> Ground(float size, const Ref<engine::Transform>& parent = {}) {
    return Box("ground", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(size, 1.0f, size), "Ground", parent);
  }
  // Needs a mesh in use, as it dereferences the current one. Only horizontal distance counts, so a
  // point a little above or below the mesh still passes.
  static bool OnMesh(const glm::vec3& point) {
    return nav_test::HorizontalDistanceToMesh(*engine::NavMesh::current(), point) < 1e-3f;
  }

  engine::Runtime runtime;
};

// The boxes stand 5 m apart and are 2 m wide, so even with the agent's radius added none can hide
// another's result. Every box but the wall has one reason to be left out: trigger, rigidbody,
// disabled collider, inactive object, or a layer outside the mask.
TEST_F(SurfaceTest, BuildsFromStaticSolidBoxesOnly) {
  Ground(40.0f);
  Box("wall", glm::vec3(-10.0f, 1.0f, 0.0f), glm::vec3(2.0f));
  Box("trigger", glm::vec3(-5.0f, 1.0f, 0.0f), glm::vec3(2.0f))->GetComponent<BoxCollider>()->set_isTrigger(true);
  auto moving = Box("body", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(2.0f));
  // Kinematic does not make it static: having a rigidbody is enough to be skipped.
  moving->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
  Box("switched off", glm::vec3(5.0f, 1.0f, 0.0f), glm::vec3(2.0f))->GetComponent<BoxCollider>()->set_enabled(false);
  Box("hidden", glm::vec3(10.0f, 1.0f, 0.0f), glm::vec3(2.0f))->SetActive(false);
  engine::Layers::Define("Decoration");
  Box("decoration", glm::vec3(15.0f, 1.0f, 0.0f), glm::vec3(2.0f), "Decoration");

  auto surface = GameObject::Create("navigation")->AddComponent<NavMeshSurface>();
  surface->set_obstacleLayers(engine::Layers::GetMask({"Default"}));
  // Adding the component has already built a mesh with the default mask, so the new mask needs a
  // second build.
  surface->Build();
  ASSERT_TRUE(engine::NavMesh::current());
  EXPECT_EQ(engine::NavMesh::current(), surface->navMeshData());
  EXPECT_FALSE(OnMesh(glm::vec3(-10.0f, 0.0f, 0.0f))) << "the wall blocks";
  for (float x : {-5.0f, 0.0f, 5.0f, 10.0f, 15.0f}) EXPECT_TRUE(OnMesh(glm::vec3(x, 0.0f, 0.0f))) << x;
}

TEST_F(SurfaceTest, BoxesFollowTheirObjectsScaleRotationAndCenter) {
  auto ground = GameObject::Create("ground");
  ground->set_layer("Ground");
  // 10 m times scale 2 is 20 m, so the edge is at 10 - 0.5 = 9.5, between the probes at 9.4 and
  // 9.6.
  ground->transform().set_localScale(glm::vec3(2.0f, 1.0f, 2.0f));
  ground->AddComponent<BoxCollider>(glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(10.0f, 1.0f, 10.0f));
  auto wall = Box("wall", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f, 2.0f, 6.0f));
  wall->transform().set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
  // The quarter turn carries local +z to +x, so the 6 m wall covers x from 0 to 6. Ignoring the
  // centre would block (-3, 0, 0), and ignoring the rotation would block (0, 0, 3).
  wall->GetComponent<BoxCollider>()->set_center(glm::vec3(0.0f, 0.0f, 3.0f));  // along +x once turned

  GameObject::Create("navigation")->AddComponent<NavMeshSurface>();
  ASSERT_TRUE(engine::NavMesh::current());
  EXPECT_TRUE(OnMesh(glm::vec3(9.4f, 0.0f, 9.4f))) << "20 m wide floor";
  EXPECT_FALSE(OnMesh(glm::vec3(9.6f, 0.0f, 0.0f)));
  EXPECT_FALSE(OnMesh(glm::vec3(5.0f, 0.0f, 0.0f))) << "the wall, turned, lies along +x";
  EXPECT_TRUE(OnMesh(glm::vec3(-3.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(OnMesh(glm::vec3(0.0f, 0.0f, 3.0f)));
}

TEST_F(SurfaceTest, ChildrenOnlyLeavesOtherObjectsOut) {
  auto map = GameObject::Create("map");
  Ground(20.0f, map->transformRef());
  Box("outside wall", glm::vec3(3.0f, 1.0f, 0.0f), glm::vec3(2.0f));
  auto surface = map->AddComponent<NavMeshSurface>();
  surface->set_collectObjects(NavMeshSurface::CollectObjects::Children);
  surface->Build();
  EXPECT_TRUE(OnMesh(glm::vec3(3.0f, 0.0f, 0.0f)));
}

TEST_F(SurfaceTest, EnablingInstallsAndDisablingRemovesTheMesh) {
  Ground(20.0f);
  // The agent exists before any mesh does, so it has to be put on the mesh when one is installed.
  auto agent = GameObject::Create("agent")->AddComponent<engine::NavMeshAgent>();
  EXPECT_FALSE(agent->isOnNavMesh());

  auto surface = GameObject::Create("navigation")->AddComponent<NavMeshSurface>();
  auto built = surface->navMeshData();
  ASSERT_TRUE(built);
  EXPECT_TRUE(agent->isOnNavMesh());
  surface->set_enabled(false);
  EXPECT_FALSE(engine::NavMesh::current());
  EXPECT_FALSE(agent->isOnNavMesh());
  surface->set_enabled(true);
  EXPECT_EQ(engine::NavMesh::current(), built) << "not built again";
  EXPECT_TRUE(agent->isOnNavMesh());
  engine::Destroy(surface->gameObject());
  // Destroy takes effect during the next step, unlike DestroyImmediate.
  runtime.Step();
  EXPECT_FALSE(engine::NavMesh::current());
}

TEST_F(SurfaceTest, AMapMadeFromAPrefabCarriesItsMeshAndAgents) {
  engine::Prefab map("arena", [](const Ref<engine::Transform>& parent) {
    auto root = GameObject::Create("arena", parent);
    // The surface comes before the boxes it collects, so its build has to wait until the map is
    // complete and placed.
    root->AddComponent<NavMeshSurface>()->set_collectObjects(NavMeshSurface::CollectObjects::Children);
    Ground(20.0f, root->transformRef());
    Box("pillar", glm::vec3(2.0f, 1.0f, 0.0f), glm::vec3(2.0f), "Default", root->transformRef());
    auto bot = GameObject::Create("bot", root->transformRef());
    bot->transform().set_localPosition(glm::vec3(-3.0f, 0.0f, 0.0f));
    bot->AddComponent<engine::NavMeshAgent>();
    return root;
  });
  auto arena = engine::Instantiate(map, glm::vec3(100.0f, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  ASSERT_TRUE(engine::NavMesh::current());
  EXPECT_TRUE(OnMesh(glm::vec3(95.0f, 0.0f, 0.0f)));
  EXPECT_FALSE(OnMesh(glm::vec3(102.0f, 0.0f, 0.0f))) << "the pillar, where the map was placed";
  auto bot = arena->GetComponentInChildren<engine::NavMeshAgent>();
  ASSERT_TRUE(bot->isOnNavMesh());
  EXPECT_TRUE(bot->SetDestination(glm::vec3(106.0f, 0.0f, 0.0f)));
  // From 97 to 106 is 9 m straight, and the pillar at 102 stands in the way, so a longer distance
  // proves the detour.
  EXPECT_GT(bot->remainingDistance(), 9.0f) << "around the pillar";
}

// A surface over the scene's boxes, given `baked` before it is first enabled.
Ref<NavMeshSurface> BakedSurface(std::shared_ptr<const engine::BakedNavMesh> baked) {
  auto object = GameObject::Create("navigation");
  // Adding a component to an active object enables it at once, which would build before the baked
  // mesh is set.
  object->SetActive(false);
  auto surface = object->AddComponent<NavMeshSurface>();
  surface->set_bakedNavMesh(std::move(baked));
  object->SetActive(true);
  return surface;
}

// What a surface over the scene's boxes bakes.
std::optional<engine::BakedNavMesh> BakeOfTheScene() {
  auto baker = GameObject::Create("baker");
  // Kept inactive so that baking installs no mesh of its own.
  baker->SetActive(false);
  auto baked = baker->AddComponent<NavMeshSurface>()->Bake();
  engine::DestroyImmediate(baker);
  return baked;
}

TEST_F(SurfaceTest, ABakedMeshOfWhatTheSurfaceCollectsIsTakenInsteadOfABuild) {
  Ground(20.0f);
  auto pillar = Box("pillar", glm::vec3(2.0f, 1.0f, 0.0f), glm::vec3(2.0f));
  const auto withPillar = BakeOfTheScene();
  pillar->SetActive(false);
  const auto withoutPillar = BakeOfTheScene();
  ASSERT_TRUE(withPillar && withoutPillar);
  // Equal tiles would make the forged mesh below prove nothing.
  EXPECT_NE(withPillar->tile, withoutPillar->tile);
  // The pillar's mesh under the fingerprint of the room without it: only a surface that takes
  // the baked tile shows the pillar.
  auto forged = std::make_shared<const engine::BakedNavMesh>(
      engine::BakedNavMesh{withoutPillar->inputFingerprint, withPillar->tile});
  testing_support::LogCapture log;
  auto surface = BakedSurface(forged);
  ASSERT_EQ(engine::NavMesh::current(), surface->navMeshData());
  // The pillar is inactive, so a build would leave this point walkable.
  EXPECT_FALSE(OnMesh(glm::vec3(2.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(log.lines().empty());
  auto copy = engine::Instantiate(surface->gameObject());
  EXPECT_EQ(copy->GetComponent<NavMeshSurface>()->bakedNavMesh(), forged) << "a copy keeps the baked mesh";
}

TEST_F(SurfaceTest, ABakedSurfacesMeshAnswersQueriesAsTheBuiltOne) {
  Ground(20.0f);
  Box("pillar", glm::vec3(2.0f, 1.0f, 0.0f), glm::vec3(2.0f));
  Box("wall", glm::vec3(-4.0f, 1.0f, 3.0f), glm::vec3(1.0f, 2.0f, 8.0f))
      ->transform()
      .set_rotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
  const auto built = GameObject::Create("built")->AddComponent<NavMeshSurface>()->navMeshData();
  const auto baked = BakeOfTheScene();
  ASSERT_TRUE(built && baked);
  testing_support::LogCapture log;
  const auto mesh = BakedSurface(std::make_shared<const engine::BakedNavMesh>(*baked))->navMeshData();
  ASSERT_TRUE(mesh);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(mesh->polygonCount(), built->polygonCount());
  // 13 by 13 probes; 1.5 is exact in floating point, so the loop reaches 9. Some fall inside
  // obstacles, where both meshes must still agree.
  for (float x = -9.0f; x <= 9.0f; x += 1.5f) {
    for (float z = -9.0f; z <= 9.0f; z += 1.5f) {
      const glm::vec3 point(x, 0.5f, z);
      const auto a = mesh->SamplePosition(point, 2.0f);
      const auto b = built->SamplePosition(point, 2.0f);
      // Fatal on mismatch, because `b` is read below whenever `a` has a value.
      ASSERT_EQ(a.has_value(), b.has_value()) << x << ", " << z;
      if (a) EXPECT_EQ(a->position, b->position) << x << ", " << z;
      const auto pathA = mesh->CalculatePath(glm::vec3(8.0f, 0.0f, -8.0f), point);
      const auto pathB = built->CalculatePath(glm::vec3(8.0f, 0.0f, -8.0f), point);
      EXPECT_EQ(pathA.status, pathB.status);
      EXPECT_EQ(pathA.corners, pathB.corners) << x << ", " << z;
    }
  }
}

TEST_F(SurfaceTest, AStaleOrRejectedBakedMeshIsBuiltInsteadWithOneWarning) {
  Ground(20.0f);
  auto pillar = Box("pillar", glm::vec3(2.0f, 1.0f, 0.0f), glm::vec3(2.0f));
  const auto baked = BakeOfTheScene();
  ASSERT_TRUE(baked);
  auto cut = *baked;
  cut.tile.resize(cut.tile.size() - 4);
  struct Case {
    const char* what;
    engine::BakedNavMesh baked;
    float pillarAt;
    const char* warning;
  };
  // In the first case the fingerprint no longer matches the scene. In the second the pillar is
  // back at 2 and the fingerprint matches, so the failure comes from reading the shortened tile.
  const Case cases[] = {
      {"the pillar moved since", *baked, -2.0f, "the baked mesh was made from other colliders or settings"},
      {"a cut tile", cut, 2.0f, "Detour rejects the baked mesh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pillar->transform().set_position(glm::vec3(c.pillarAt, 1.0f, 0.0f));
    testing_support::LogCapture log;
    auto surface = BakedSurface(std::make_shared<const engine::BakedNavMesh>(c.baked));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).front(),
              std::string("Navigation mesh of navigation: ") + c.warning + "; it is built instead.");
    ASSERT_EQ(engine::NavMesh::current(), surface->navMeshData());
    EXPECT_FALSE(OnMesh(glm::vec3(c.pillarAt, 0.0f, 0.0f))) << "where the pillar is now";
    EXPECT_TRUE(OnMesh(glm::vec3(-c.pillarAt, 0.0f, 0.0f)));
    // The next case must start without this surface's mesh in use.
    engine::DestroyImmediate(surface->gameObject());
  }
}

class EnterCounter : public engine::Component {
 public:
  int enters = 0;

 protected:
  void OnTriggerEnter(const Ref<engine::Collider>& /*other*/) override { ++enters; }
};

TEST_F(SurfaceTest, AKinematicBodyOnAnAgentGoesWhereTheAgentWalks) {
  Ground(20.0f);
  // Covers x from 5 to 7 and is a trigger, so it leaves the mesh open at the destination.
  auto zone = Box("zone", glm::vec3(6.0f, 1.0f, 0.0f), glm::vec3(2.0f));
  zone->GetComponent<BoxCollider>()->set_isTrigger(true);
  auto counter = zone->AddComponent<EnterCounter>();
  GameObject::Create("navigation")->AddComponent<NavMeshSurface>();

  auto bot = GameObject::Create("bot");
  bot->transform().set_position(glm::vec3(-6.0f, 0.0f, 0.0f));
  bot->AddComponent<BoxCollider>(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f, 2.0f, 1.0f));
  bot->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
  auto agent = bot->AddComponent<engine::NavMeshAgent>();
  agent->SetDestination(glm::vec3(6.0f, 0.0f, 0.0f));
  runtime.RunFrames(60 * 6);
  EXPECT_LT(glm::distance(bot->transform().position(), glm::vec3(6.0f, 0.0f, 0.0f)), 0.1f);
  // The walk ends inside the zone, so a second entry would mean contact was lost on the way.
  EXPECT_EQ(counter->enters, 1);
}

}  // namespace
