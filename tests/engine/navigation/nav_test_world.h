#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/navigation_module.h"

namespace nav_test {

// A floor whose top is at height `top`, 1 m thick, centred on the origin unless moved.
inline engine::NavBox Floor(float halfSize, float top = 0.0f, glm::vec2 center = glm::vec2(0.0f)) {
  return {glm::vec3(center.x, top - 0.5f, center.y), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
          glm::vec3(halfSize, 0.5f, halfSize), engine::NavBoxRole::Walkable};
}

inline engine::NavBox Block(const glm::vec3& center, const glm::vec3& halfExtents,
                            const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
  return {center, rotation, halfExtents, engine::NavBoxRole::Obstacle};
}

// Distance from a point to a box turned about the vertical only, seen from above (0 inside).
inline float DistanceToFootprint(const glm::vec3& point, const engine::NavBox& box) {
  glm::vec3 local = glm::inverse(box.rotation) * (point - box.center);
  glm::vec2 offset = glm::abs(glm::vec2(local.x, local.z)) - glm::vec2(box.halfExtents.x, box.halfExtents.z);
  return glm::length(glm::max(offset, glm::vec2(0.0f)));
}

// The least footprint distance along a polyline, checked every few centimetres.
inline float ClosestApproach(const std::vector<glm::vec3>& points, const engine::NavBox& box) {
  float closest = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i < points.size(); ++i) {
    for (int step = 0; step <= 100; ++step) {
      glm::vec3 point = glm::mix(points[i - 1], points[i], static_cast<float>(step) / 100.0f);
      closest = std::min(closest, DistanceToFootprint(point, box));
    }
  }
  return closest;
}

// Horizontal distance from a point to the mesh (infinite when nothing is within `reach`).
inline float HorizontalDistanceToMesh(const engine::NavMeshData& mesh, const glm::vec3& point, float reach = 2.0f) {
  auto hit = mesh.SamplePosition(point, reach);
  if (!hit) return std::numeric_limits<float>::infinity();
  return glm::length(glm::vec2(hit->position.x - point.x, hit->position.z - point.z));
}

// A runtime with a mesh built from boxes in use, and agents to put on it.
class NavWorld {
 public:
  explicit NavWorld(const engine::NavGeometry& boxes, const engine::NavMeshBuildSettings& settings = {})
      : mesh(engine::BuildNavMesh(boxes, settings)) {
    runtime.GetModule<engine::NavigationModule>().Install(this, mesh);
  }

  engine::Ref<engine::NavMeshAgent> AddAgent(const glm::vec3& position, const std::string& name = "agent") {
    auto object = engine::GameObject::Create(name);
    object->transform().set_position(position);
    return object->AddComponent<engine::NavMeshAgent>();
  }

  // Steps until the agent has arrived (moving no more) or `seconds` have passed; the seconds used.
  float RunUntilStill(const engine::NavMeshAgent& agent, float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f);
    for (int frame = 1; frame <= frames; ++frame) {
      runtime.Step();
      if (frame > 10 && glm::length(agent.velocity()) < 1e-3f) return static_cast<float>(frame) / 60.0f;
    }
    return seconds;
  }

  engine::Runtime runtime;
  std::shared_ptr<engine::NavMeshData> mesh;
};

}  // namespace nav_test
