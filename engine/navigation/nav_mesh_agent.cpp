/*
 * Holds an agent's settings and flags and hands the work on a mesh to the navigation module.
 * OnEnable registers the agent there, and it counts as placed once it has both a module and a
 * slot. Until then setters only store their values, and calls that need a place on the mesh log an
 * error and return a fallback.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/navigation/navigation_module.h"

namespace engine {

// Module, slot and path state are left out on purpose: a copy sharing the slot would steer the
// same crowd agent, so it must register for itself when enabled.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      settings_(other.settings_),
      angularSpeed_(other.angularSpeed_),
      stoppingDistance_(other.stoppingDistance_),
      updateRotation_(other.updateRotation_) {}

void NavMeshAgent::OnEnable() { Runtime::Current().GetModule<NavigationModule>().Register(*this); }

void NavMeshAgent::OnDisable() {
  if (module_ != nullptr) module_->Unregister(*this);
}

bool NavMeshAgent::isOnNavMesh() const { return module_ != nullptr && slot_ >= 0; }

bool NavMeshAgent::CheckPlaced(const char* call) const {
  if (isOnNavMesh()) return true;
  Log::Error("\"" + std::string(call) +
             "\" can only be called on an active agent that has been placed on a NavMesh.");
  return false;
}

void NavMeshAgent::PushSettings() {
  if (isOnNavMesh()) module_->PushSettings(*this);
}

void NavMeshAgent::set_speed(float value) {
  settings_.maxSpeed = value;
  PushSettings();
}

void NavMeshAgent::set_acceleration(float value) {
  settings_.acceleration = value;
  PushSettings();
}

void NavMeshAgent::set_radius(float value) {
  settings_.radius = value;
  PushSettings();
}

void NavMeshAgent::set_height(float value) {
  settings_.height = value;
  PushSettings();
}

void NavMeshAgent::set_obstacleAvoidance(ObstacleAvoidance value) {
  settings_.avoidance = value;
  PushSettings();
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  if (!CheckPlaced("SetDestination")) return false;
  return module_->SetDestination(*this, target);
}

glm::vec3 NavMeshAgent::destination() const {
  // Unlike remainingDistance, this falls back without logging an error.
  return isOnNavMesh() ? module_->Destination(*this) : transform().position();
}

float NavMeshAgent::remainingDistance() const {
  // Infinity keeps a check such as remainingDistance <= stoppingDistance from taking an unplaced
  // agent for one that has arrived.
  if (!CheckPlaced("remainingDistance")) return std::numeric_limits<float>::infinity();
  return module_->RemainingDistance(*this);
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
  // Tested first because module_ is used below without a null check; hasPath_ must therefore be
  // true only while the agent has a module.
  if (!hasPath_) return NavMeshPathStatus::Invalid;
  return module_->PathPartial(*this) ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

bool NavMeshAgent::isStopped() const {
  if (!CheckPlaced("isStopped")) return false;
  return isStopped_;
}

void NavMeshAgent::set_isStopped(bool stopped) {
  if (!CheckPlaced("isStopped")) return;
  isStopped_ = stopped;
}

void NavMeshAgent::ResetPath() {
  if (!CheckPlaced("ResetPath")) return;
  module_->ResetPath(*this);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
  // Warping a disabled agent is how a pushed body is put back (warp, then enable), so it is no
  // error: enabling places the agent anyway.
  if (module_ == nullptr) return false;
  // Needs only a module and not a slot, so an agent that is registered but not on the mesh can
  // still be placed this way.
  return module_->Place(*this, position);
}

}  // namespace engine
