#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/navigation/crowd_agent_settings.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

class NavigationModule;

// Moves its object along the navigation mesh towards a destination, steering around other
// agents. It moves the transform once a frame, after Update (a kinematic rigid body on the object
// follows the transform), by scaled time. While enabled and on the mesh it owns the object's
// position: moving the transform by code places the agent anew at that point.
//
// Path calls on an agent that is disabled or not on a mesh log an error and do nothing.
// Disabling drops the path; enabling places the agent at its transform's position again.
class NavMeshAgent : public Component {
 public:
  NavMeshAgent() = default;
  // A copy takes the settings; it is placed on the mesh when enabled.
  NavMeshAgent(const NavMeshAgent& other);

  // --- Settings
  float speed() const { return settings_.maxSpeed; }
  void set_speed(float value);
  float acceleration() const { return settings_.acceleration; }
  void set_acceleration(float value);
  // Turn rate towards the direction of travel, in degrees per second.
  float angularSpeed() const { return angularSpeed_; }
  void set_angularSpeed(float value) { angularSpeed_ = value; }
  // Arrival: the agent brakes to a stop this far (along the path) from its destination.
  float stoppingDistance() const { return stoppingDistance_; }
  void set_stoppingDistance(float value) { stoppingDistance_ = value; }
  float radius() const { return settings_.radius; }
  void set_radius(float value);
  float height() const { return settings_.height; }
  void set_height(float value);
  ObstacleAvoidance obstacleAvoidance() const { return settings_.avoidance; }
  void set_obstacleAvoidance(ObstacleAvoidance value);
  // Whether the agent turns its transform towards where it goes.
  bool updateRotation() const { return updateRotation_; }
  void set_updateRotation(bool value) { updateRotation_ = value; }

  // --- Path
  // Heads for the reachable mesh point nearest `target` (a partial path when `target` lies off
  // the mesh or out of reach). False when the agent is not on a mesh.
  bool SetDestination(const glm::vec3& target);
  // The end of the current path; the agent's position when it has none.
  glm::vec3 destination() const;
  // Along the path, from the agent to its end; 0 without a path.
  float remainingDistance() const;
  bool hasPath() const { return hasPath_; }
  // Paths are planned when they are asked for, so none is ever pending.
  bool pathPending() const { return false; }
  NavMeshPathStatus pathStatus() const;
  // A stopped agent brakes and stands, keeping its path.
  bool isStopped() const;
  void set_isStopped(bool stopped);
  void ResetPath();

  // --- Placement
  // Moves the agent at once to the mesh point nearest `position` (within its placement reach),
  // dropping its path. False, and nothing moves, when no mesh point is near.
  bool Warp(const glm::vec3& position);
  bool isOnNavMesh() const;
  glm::vec3 velocity() const { return velocity_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationModule;

  // Logs the error when the agent cannot take path calls.
  bool CheckPlaced(const char* call) const;
  void PushSettings();

  CrowdAgentSettings settings_;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;
  bool updateRotation_ = true;

  // Run-time state, kept by the navigation module.
  NavigationModule* module_ = nullptr;
  int slot_ = -1;
  bool hasPath_ = false;
  bool isStopped_ = false;
  glm::vec3 velocity_{0.0f};
  glm::vec3 placedPosition_{0.0f};  // where the agent last put its transform
};

}  // namespace engine
