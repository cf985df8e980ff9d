// Navigation: building an arena's mesh, and crowds of agents roaming it the way bots do (a new
// random point within 15 m whenever they come within 2 m of the last one) or chasing a target
// (a new destination every frame).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/navigation_module.h"

namespace {

// The identity rotation; glm takes w first.
constexpr glm::quat kUpright(1.0f, 0.0f, 0.0f, 0.0f);

// A 60 x 60 m arena: floor, four pillars, two walls and a turned crate.
engine::NavGeometry Arena() {
  using engine::NavBoxRole;
  // Each box is a centre, a rotation and half extents: 30 gives the 60 m side, and a centre at
  // -0.5 with half height 0.5 puts the floor's top at 0.
  engine::NavGeometry boxes = {
      {glm::vec3(0.0f, -0.5f, 0.0f), kUpright, glm::vec3(30.0f, 0.5f, 30.0f), NavBoxRole::Walkable}};
  for (float x : {-15.0f, 15.0f}) {
    for (float z : {-15.0f, 15.0f}) {
      boxes.push_back({glm::vec3(x, 1.5f, z), kUpright, glm::vec3(1.5f, 1.5f, 1.5f), NavBoxRole::Obstacle});
    }
  }
  // Each wall is 12 m long, 2 m high and 1 m thick, 8 m from the middle.
  boxes.push_back({glm::vec3(0.0f, 1.0f, 8.0f), kUpright, glm::vec3(6.0f, 1.0f, 0.5f), NavBoxRole::Obstacle});
  boxes.push_back({glm::vec3(0.0f, 1.0f, -8.0f), kUpright, glm::vec3(6.0f, 1.0f, 0.5f), NavBoxRole::Obstacle});
  boxes.push_back({glm::vec3(22.0f, 0.75f, 0.0f), glm::angleAxis(0.6f, glm::vec3(0.0f, 1.0f, 0.0f)),
                   glm::vec3(1.0f, 0.75f, 1.0f), NavBoxRole::Obstacle});
  return boxes;
}

// The boxes are made once before the loop, so only the mesh building is timed.
void BM_NavMeshBuildArena(benchmark::State& state) {
  const auto boxes = Arena();
  for (auto _ : state) benchmark::DoNotOptimize(engine::BuildNavMesh(boxes, {}));
}
BENCHMARK(BM_NavMeshBuildArena)->Unit(benchmark::kMillisecond);

// A fixed, seeded source of points in the unit disc.
class DiscPoints {
 public:
  // Draws from the enclosing square and rejects what falls outside the disc, which keeps the
  // points even over its area; about 79% of draws pass.
  glm::vec2 Next() {
    for (;;) {
      glm::vec2 point(Unit() * 2.0f - 1.0f, Unit() * 2.0f - 1.0f);
      if (glm::dot(point, point) <= 1.0f) return point;
    }
  }

 private:
  float Unit() {
    // A linear congruential step; the unsigned product wraps modulo 2^64 by design.
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1.
    return static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
  }
  std::uint64_t state_ = 12345;
};

// A runtime with the arena's mesh and agents scattered on it. The point source starts from the
// same state in each crowd, so equal sizes get equal starting spots.
struct Crowd {
  explicit Crowd(int agents) {
    runtime.GetModule<engine::NavigationModule>().Install(this, engine::BuildNavMesh(Arena(), {}));
    // The benchmarks call the navigation module directly and never step the runtime, so the frame
    // time is set by hand.
    runtime.time().deltaTime = 1.0 / 60.0;
    for (int i = 0; i < agents; ++i) {
      // A radius of 27 keeps the spots at least 3 m inside the floor's edge.
      glm::vec2 spot = points.Next() * 27.0f;
      auto bot = engine::GameObject::Create("bot");
      bot->transform().set_position(glm::vec3(spot.x, 0.0f, spot.y));
      // `this->` is needed because the parameter hides the member of the same name.
      this->agents.push_back(bot->AddComponent<engine::NavMeshAgent>());
    }
  }

  void Roam(engine::NavMeshAgent& agent) {
    glm::vec3 at = agent.transform().position();
    glm::vec2 offset = points.Next() * 15.0f;
    agent.SetDestination(at + glm::vec3(offset.x, 0.0f, offset.y));
  }

  engine::Runtime runtime;
  DiscPoints points;
  std::vector<engine::Ref<engine::NavMeshAgent>> agents;
};

void BM_AgentsRoaming(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  auto& navigation = crowd.runtime.GetModule<engine::NavigationModule>();
  // The first destinations are set before timing, so the loop starts with agents already under
  // way.
  for (auto& agent : crowd.agents) crowd.Roam(*agent);
  for (auto _ : state) {
    for (auto& agent : crowd.agents) {
      if (agent->remainingDistance() <= 2.0f) crowd.Roam(*agent);
    }
    navigation.OnSimulate();
  }
}
BENCHMARK(BM_AgentsRoaming)->Arg(16)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_AgentsChasing(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  auto& navigation = crowd.runtime.GetModule<engine::NavigationModule>();
  for (auto _ : state) {
    // Each chases the next one round.
    for (std::size_t i = 0; i < crowd.agents.size(); ++i) {
      // The remainder closes the ring: of 16 agents, number 15 chases number 0.
      crowd.agents[i]->SetDestination(crowd.agents[(i + 1) % crowd.agents.size()]->transform().position());
    }
    navigation.OnSimulate();
  }
}
BENCHMARK(BM_AgentsChasing)->Arg(16)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
