#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/runtime_module.h"
#include "engine/navigation/nav_mesh_data.h"

namespace engine {

class Runtime;
class NavMeshAgent;
namespace navigation_detail {
class NavCrowd;
struct NavLocation;
}  // namespace navigation_detail

// The runtime's navigation: the mesh in use and the crowd of agents walking on it, moved once
// a frame in the simulation stage by scaled time.
class NavigationModule : public RuntimeModule {
 public:
  explicit NavigationModule(Runtime& runtime);
  ~NavigationModule() override;

  // The mesh in use: the most recently installed one that is still installed (null for none).
  std::shared_ptr<NavMeshData> navMesh() const;
  // Installing under an owner replaces that owner's earlier mesh. Changing the mesh in use
  // places every enabled agent anew on it, without a path.
  void Install(const void* owner, std::shared_ptr<NavMeshData> mesh);
  void Uninstall(const void* owner);

  // Enabled agents, placed or not.
  int agentCount() const { return static_cast<int>(agents_.size()); }

  void OnSimulate() override;
  void OnShutdown() override;

 private:
  friend class NavMeshAgent;

  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);
  // Puts the agent on the mesh point nearest `position`, without a path.
  bool Place(NavMeshAgent& agent, const glm::vec3& position);
  void Unplace(NavMeshAgent& agent);
  bool SetDestination(NavMeshAgent& agent, const glm::vec3& target);
  void ResetPath(NavMeshAgent& agent);
  float RemainingDistance(const NavMeshAgent& agent) const;
  glm::vec3 Destination(const NavMeshAgent& agent) const;
  bool PathPartial(const NavMeshAgent& agent) const;
  void PushSettings(NavMeshAgent& agent);

  void SwitchTo(const std::shared_ptr<NavMeshData>& mesh);
  int AddToCrowd(const navigation_detail::NavLocation& location, const NavMeshAgent& agent);
  void FollowMovedTransform(NavMeshAgent& agent);
  void LimitSpeed(NavMeshAgent& agent);
  void MoveTransform(NavMeshAgent& agent, float deltaTime);
  // Path length left, read from the crowd's look-ahead corners while they reach past `enough`.
  float DistanceLeftAtLeast(const NavMeshAgent& agent, float enough) const;

  std::vector<std::pair<const void*, std::shared_ptr<NavMeshData>>> installed_;
  std::unique_ptr<navigation_detail::NavCrowd> crowd_;
  std::vector<NavMeshAgent*> agents_;  // enabled agents, in the order they were enabled
  mutable NavMeshPath remaining_;      // RemainingDistance's corners, kept for their room
};

}  // namespace engine
