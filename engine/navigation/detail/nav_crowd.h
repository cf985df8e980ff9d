#pragma once

// Detour's crowd for the navigation module. Internal to engine/navigation.

#include <memory>

#include <DetourCrowd.h>
#include <glm/glm.hpp>

#include "engine/navigation/crowd_agent_settings.h"
#include "engine/navigation/detail/detour_mesh.h"
#include "engine/navigation/nav_mesh_data.h"

namespace engine::navigation_detail {

// The agents moving on one mesh, steered by Detour's crowd: corridor following, local
// avoidance of each other and collision resolution. Slots are indices into the crowd.
class NavCrowd {
 public:
  NavCrowd(std::shared_ptr<NavMeshData> mesh, int capacity);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  int capacity() const { return capacity_; }
  NavMeshData& mesh() const { return *mesh_; }
  const std::shared_ptr<NavMeshData>& meshShared() const { return mesh_; }

  // A slot for an agent standing at `location`; -1 when the crowd is full.
  int Add(const NavLocation& location, const CrowdAgentSettings& settings);
  // A slot carrying over everything of an agent of another crowd on the same mesh.
  int AddCopy(const dtCrowdAgent& original);
  void Remove(int slot);
  void SetMaxSpeed(int slot, float maxSpeed);
  void SetSettings(int slot, const CrowdAgentSettings& settings);
  // Replaces the slot's path; it walks it from the next update on.
  void SetCorridor(int slot, const NavCorridor& corridor);
  // Moves the end of the slot's complete path a little, to `target` on the mesh, by walking the
  // old end there along the surface. False, with the path left to be replaced, when that walk
  // does not reach the target.
  bool MoveCorridorEnd(int slot, const glm::vec3& target);
  void ClearCorridor(int slot);
  void Update(float deltaTime);

  const dtCrowdAgent& agent(int slot) const { return *crowd_->getAgent(slot); }

 private:
  dtCrowdAgentParams ParamsFor(const CrowdAgentSettings& settings) const;

  std::shared_ptr<NavMeshData> mesh_;
  dtCrowd* crowd_;
  int capacity_;
};

}  // namespace engine::navigation_detail
