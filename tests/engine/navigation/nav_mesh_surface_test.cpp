#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/navigation/nav_test_world.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::NavMeshSurface;
using engine::Ref;

class SurfaceTest : public testing::Test {
 protected:
  SurfaceTest() { engine::Layers::Define("Ground"); }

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
  static bool OnMesh(const glm::vec3& point) {
    return nav_test::HorizontalDistanceToMesh(*engine::NavMesh::current(), point) < 1e-3f;
  }

  engine::Runtime runtime;
};

TEST_F(SurfaceTest, BuildsFromStaticSolidBoxesOnly) {
  Ground(40.0f);
  Box("wall", glm::vec3(-10.0f, 1.0f, 0.0f), glm::vec3(2.0f));
  Box("trigger", glm::vec3(-5.0f, 1.0f, 0.0f), glm::vec3(2.0f))->GetComponent<BoxCollider>()->set_isTrigger(true);
  auto moving = Box("body", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(2.0f));
  moving->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
  Box("switched off", glm::vec3(5.0f, 1.0f, 0.0f), glm::vec3(2.0f))->GetComponent<BoxCollider>()->set_enabled(false);
  Box("hidden", glm::vec3(10.0f, 1.0f, 0.0f), glm::vec3(2.0f))->SetActive(false);
  engine::Layers::Define("Decoration");
  Box("decoration", glm::vec3(15.0f, 1.0f, 0.0f), glm::vec3(2.0f), "Decoration");

  auto surface = GameObject::Create("navigation")->AddComponent<NavMeshSurface>();
  surface->set_obstacleLayers(engine::Layers::GetMask({"Default"}));
  surface->Build();
  ASSERT_TRUE(engine::NavMesh::current());
  EXPECT_EQ(engine::NavMesh::current(), surface->navMeshData());
  EXPECT_FALSE(OnMesh(glm::vec3(-10.0f, 0.0f, 0.0f))) << "the wall blocks";
  for (float x : {-5.0f, 0.0f, 5.0f, 10.0f, 15.0f}) EXPECT_TRUE(OnMesh(glm::vec3(x, 0.0f, 0.0f))) << x;
}

TEST_F(SurfaceTest, BoxesFollowTheirObjectsScaleRotationAndCenter) {
  auto ground = GameObject::Create("ground");
  ground->set_layer("Ground");
  ground->transform().set_localScale(glm::vec3(2.0f, 1.0f, 2.0f));
  ground->AddComponent<BoxCollider>(glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(10.0f, 1.0f, 10.0f));
  auto wall = Box("wall", glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f, 2.0f, 6.0f));
  wall->transform().set_rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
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
  runtime.Step();
  EXPECT_FALSE(engine::NavMesh::current());
}

TEST_F(SurfaceTest, AMapMadeFromAPrefabCarriesItsMeshAndAgents) {
  engine::Prefab map("arena", [](const Ref<engine::Transform>& parent) {
    auto root = GameObject::Create("arena", parent);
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
  EXPECT_GT(bot->remainingDistance(), 9.0f) << "around the pillar";
}

class EnterCounter : public engine::Component {
 public:
  int enters = 0;

 protected:
  void OnTriggerEnter(const Ref<engine::Collider>& /*other*/) override { ++enters; }
};

TEST_F(SurfaceTest, AKinematicBodyOnAnAgentGoesWhereTheAgentWalks) {
  Ground(20.0f);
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
  EXPECT_EQ(counter->enters, 1);
}

}  // namespace
