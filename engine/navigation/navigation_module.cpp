/*
 * Moves the registered agents over the most recently installed mesh by means of one NavCrowd.
 * Installing or uninstalling a mesh may change which one is current; the crowd is then dropped,
 * paths are lost and the agents are placed anew. In a frame, transforms moved by code are taken
 * over first, then speed limits are set, the crowd is stepped and the results are written back to
 * the transforms. An agent's slot_ is its index in the crowd, and -1 means it is not placed, so
 * slot_ must be tested before the crowd is asked about it.
 */
#include "engine/navigation/navigation_module.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/detail/nav_crowd.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/steering_math.h"

namespace engine {

using navigation_detail::NavCrowd;
using navigation_detail::NavLocation;

namespace {

constexpr int kInitialCapacity = 64;
// Longer frames are simulated in steps of at most this (avoidance and collisions want short ones).
constexpr float kMaxStep = 1.0f / 30.0f;
// An agent this close to the end of its path (beyond its stopping distance) has arrived.
constexpr float kArrivalTolerance = 0.01f;
// Transform moves below this are the agent's own placement read back.
constexpr float kMovedTolerance = 1e-4f;
// Destinations moved by no more than this keep their path, its end moved along.
constexpr float kSmallMove = 0.5f;

}  // namespace

NavigationModule::NavigationModule(Runtime& /*runtime*/) {}

NavigationModule::~NavigationModule() = default;

std::shared_ptr<NavMeshData> NavigationModule::navMesh() const {
  return installed_.empty() ? nullptr : installed_.back().second;
}

void NavigationModule::Install(const void* owner, std::shared_ptr<NavMeshData> mesh) {
  // An owner has at most one entry. Installing again moves it to the end, which makes its mesh the
  // current one; a null mesh only removes the entry.
  std::erase_if(installed_, [owner](const auto& entry) { return entry.first == owner; });
  if (mesh) installed_.emplace_back(owner, std::move(mesh));
  SwitchTo(navMesh());
}

void NavigationModule::Uninstall(const void* owner) { Install(owner, nullptr); }

void NavigationModule::SwitchTo(const std::shared_ptr<NavMeshData>& mesh) {
  // When the current mesh stays the same, as when an older entry is removed, agents keep their
  // places and paths.
  if (crowd_ && crowd_->meshShared() == mesh) return;
  // Agents leave the crowd while it still exists; afterwards their slots would refer to nothing.
  for (NavMeshAgent* agent : agents_) Unplace(*agent);
  crowd_.reset();
  if (!mesh) return;
  // Doubled until all registered agents fit: 150 agents take it from 64 through 128 to 256.
  int capacity = kInitialCapacity;
  while (capacity < agentCount()) capacity *= 2;
  crowd_ = std::make_unique<NavCrowd>(mesh, capacity);
  for (NavMeshAgent* agent : agents_) {
    if (!Place(*agent, agent->transform().position())) {
      Log::Warning("Navigation agent '" + agent->name() + "' is too far from the navigation mesh to be placed.");
    }
  }
}

void NavigationModule::OnShutdown() {
  for (NavMeshAgent* agent : agents_) {
    Unplace(*agent);
    // Agents can outlive the shutdown, so they must not keep a pointer to this module.
    agent->module_ = nullptr;
  }
  agents_.clear();
  crowd_.reset();
  installed_.clear();
}

// ------------------------------------------------------------------------------------------
// Agents

void NavigationModule::Register(NavMeshAgent& agent) {
  agent.module_ = this;
  agent.isStopped_ = false;
  agents_.push_back(&agent);
  if (crowd_ && !Place(agent, agent.transform().position())) {
    Log::Warning("Navigation agent '" + agent.name() + "' is too far from the navigation mesh to be placed.");
  }
}

void NavigationModule::Unregister(NavMeshAgent& agent) {
  Unplace(agent);
  std::erase(agents_, &agent);
  agent.module_ = nullptr;
}

bool NavigationModule::Place(NavMeshAgent& agent, const glm::vec3& position) {
  if (!crowd_) return false;
  // The search comes before Unplace, so a failed placement leaves the agent's slot and path as
  // they were.
  auto location = crowd_->mesh().detour().FindNearest(position, crowd_->mesh().placementReach());
  if (!location) return false;
  Unplace(agent);
  agent.slot_ = AddToCrowd(*location, agent);
  Transform& transform = agent.transform();
  transform.set_position(location->position);
  // Read back from the transform, not taken from location, so that rounding in the transform is
  // not mistaken later for a move by code.
  agent.placedPosition_ = transform.position();
  return true;
}

// Leaves the transform alone, which lets SwitchTo place the agent again from where it stands.
void NavigationModule::Unplace(NavMeshAgent& agent) {
  if (agent.slot_ >= 0 && crowd_) crowd_->Remove(agent.slot_);
  agent.slot_ = -1;
  agent.hasPath_ = false;
  agent.velocity_ = glm::vec3(0.0f);
}

int NavigationModule::AddToCrowd(const NavLocation& location, const NavMeshAgent& agent) {
  int slot = crowd_->Add(location, agent.settings_);
  if (slot >= 0) return slot;
  // Full: move everyone into a crowd twice the size.
  auto larger = std::make_unique<NavCrowd>(crowd_->meshShared(), crowd_->capacity() * 2);
  // Slots can differ in the larger crowd, so each placed agent takes its new one. The agent being
  // added has slot -1 at this point, since Place took it out first, and is skipped.
  for (NavMeshAgent* other : agents_) {
    if (other->slot_ >= 0) other->slot_ = larger->AddCopy(crowd_->agent(other->slot_));
  }
  // The old crowd has to live until here because the copies are read from it.
  crowd_ = std::move(larger);
  return crowd_->Add(location, agent.settings_);
}

void NavigationModule::PushSettings(NavMeshAgent& agent) {
  // Nothing is lost for an unplaced agent: AddToCrowd hands over its settings when it is placed.
  if (agent.slot_ >= 0) crowd_->SetSettings(agent.slot_, agent.settings_);
}

bool NavigationModule::SetDestination(NavMeshAgent& agent, const glm::vec3& target) {
  // Makes the path start where the transform is now. This can call SetDestination again for the
  // old destination, but that inner call finds the transform where Place just put it and goes no
  // deeper.
  FollowMovedTransform(agent);
  if (agent.slot_ < 0) return false;
  // A chased target that moved a little: the path's end follows it instead of a new search.
  if (agent.hasPath_ && glm::distance(Destination(agent), target) <= kSmallMove &&
      crowd_->MoveCorridorEnd(agent.slot_, target)) {
    return true;
  }
  const dtCrowdAgent& walker = crowd_->agent(agent.slot_);
  // The crowd already knows the agent's polygon, so the start needs no nearest-point search.
  NavLocation start{walker.corridor.getFirstPoly(), glm::make_vec3(walker.npos)};
  auto goal = navigation_detail::FindNearestAnywhere(crowd_->mesh(), target);
  // Leaving here or at the next test keeps the path the agent already had.
  if (!goal) return false;
  auto corridor = crowd_->mesh().detour().FindCorridor(start, *goal);
  if (!corridor) return false;
  crowd_->SetCorridor(agent.slot_, *corridor);
  agent.hasPath_ = true;
  return true;
}

void NavigationModule::ResetPath(NavMeshAgent& agent) {
  // Needs a placed agent, as slot_ is used untested.
  crowd_->ClearCorridor(agent.slot_);
  agent.hasPath_ = false;
}

float NavigationModule::RemainingDistance(const NavMeshAgent& agent) const {
  if (!agent.hasPath_) return 0.0f;
  const dtCrowdAgent& walker = crowd_->agent(agent.slot_);
  // remaining_ is shared by all agents, so its corners count only for the Length call that
  // follows.
  crowd_->mesh().detour().Corners(glm::make_vec3(walker.npos), glm::make_vec3(walker.targetPos),
                                  walker.corridor.getPath(), walker.corridor.getPathCount(), remaining_.corners);
  return remaining_.Length();
}

// Avoids a full path measurement where it can. The result is exact when the crowd's next corners
// include the path's end; otherwise their sum is accepted as a lower bound once it reaches enough,
// and only a shorter sum leads to RemainingDistance.
float NavigationModule::DistanceLeftAtLeast(const NavMeshAgent& agent, float enough) const {
  const dtCrowdAgent& walker = crowd_->agent(agent.slot_);
  glm::vec3 from = glm::make_vec3(walker.npos);
  float distance = 0.0f;
  for (int i = 0; i < walker.ncorners; ++i) {
    glm::vec3 corner = glm::make_vec3(walker.cornerVerts + 3 * i);
    distance += glm::distance(from, corner);
    from = corner;
    if (walker.cornerFlags[i] & DT_STRAIGHTPATH_END) return distance;
  }
  return distance >= enough ? distance : RemainingDistance(agent);
}

glm::vec3 NavigationModule::Destination(const NavMeshAgent& agent) const {
  if (agent.slot_ < 0) return agent.transform().position();
  const dtCrowdAgent& walker = crowd_->agent(agent.slot_);
  // Without a path targetPos is no destination, so the agent's own position is given.
  return glm::make_vec3(agent.hasPath_ ? walker.targetPos : walker.npos);
}

bool NavigationModule::PathPartial(const NavMeshAgent& agent) const {
  return agent.slot_ >= 0 && crowd_->agent(agent.slot_).partial;
}

// ------------------------------------------------------------------------------------------
// The frame

void NavigationModule::OnSimulate() {
  if (!crowd_ || agents_.empty()) return;
  const float deltaTime = Time::deltaTime();
  // When no time passes, transforms stay put and velocity_ keeps its last value.
  if (deltaTime <= 0.0f) return;
  for (NavMeshAgent* agent : agents_) {
    FollowMovedTransform(*agent);
    // Tested after the call above, which may have taken the agent off the mesh.
    if (agent->slot_ >= 0) LimitSpeed(*agent);
  }
  // The frame is cut into equal steps with no short remainder: 0.05 s gives 1.5, rounded up to 2
  // steps of 0.025 s.
  const int steps = static_cast<int>(std::ceil(deltaTime / kMaxStep));
  for (int i = 0; i < steps; ++i) crowd_->Update(deltaTime / static_cast<float>(steps));
  for (NavMeshAgent* agent : agents_) {
    if (agent->slot_ >= 0) MoveTransform(*agent, deltaTime);
  }
}

void NavigationModule::FollowMovedTransform(NavMeshAgent& agent) {
  if (agent.slot_ < 0) return;
  glm::vec3 position = agent.transform().position();
  glm::vec3 offset = position - agent.placedPosition_;
  // Squared lengths are compared, which spares a square root per agent and frame.
  if (glm::dot(offset, offset) <= kMovedTolerance * kMovedTolerance) return;
  // Moved by code: continue from there, towards the same end.
  const bool hadPath = agent.hasPath_;
  // Has to be read before Place, which clears the path and with it the destination.
  const glm::vec3 destination = Destination(agent);
  if (!Place(agent, position)) {
    // A failed Place keeps the old slot, so the agent is removed here. With slot -1 it returns
    // early from then on, and the warning is not repeated each frame.
    Unplace(agent);
    Log::Warning("Navigation agent '" + agent.name() + "' was moved off the navigation mesh.");
    return;
  }
  if (hadPath) SetDestination(agent, destination);
}

void NavigationModule::LimitSpeed(NavMeshAgent& agent) {
  float limit = agent.settings_.maxSpeed;
  if (agent.isStopped_) {
    limit = 0.0f;
  } else if (agent.hasPath_) {
    // Brake so as to stand still at the stopping distance: v = sqrt(2 a d).
    const float acceleration = std::max(agent.settings_.acceleration, 1e-3f);
    // With speed 4 and acceleration 8 this is 1. If the stopping distance is 0.5 and 0.75 of the
    // path is left, beyond is 0.25 and the limit becomes sqrt(2 * 8 * 0.25) = 2.
    const float brakingDistance = limit * limit / (2.0f * acceleration);
    // A lower bound is enough here: once beyond reaches the braking distance, the square root is
    // no less than the full speed and min picks the latter.
    const float beyond =
        DistanceLeftAtLeast(agent, agent.stoppingDistance_ + brakingDistance) - agent.stoppingDistance_;
    limit = beyond <= kArrivalTolerance ? 0.0f : std::min(limit, std::sqrt(2.0f * acceleration * beyond));
  }
  // Only the crowd's value changes; settings_.maxSpeed keeps the full speed for the next frame's
  // calculation.
  crowd_->SetMaxSpeed(agent.slot_, limit);
}

void NavigationModule::MoveTransform(NavMeshAgent& agent, float deltaTime) {
  const dtCrowdAgent& walker = crowd_->agent(agent.slot_);
  Transform& transform = agent.transform();
  transform.set_position(glm::make_vec3(walker.npos));
  // Recorded so that FollowMovedTransform does not take this move for one made by code.
  agent.placedPosition_ = transform.position();
  agent.velocity_ = glm::make_vec3(walker.vel);
  if (agent.updateRotation_) {
    // The height part is dropped so that slopes do not tilt the agent. At or below kTurnMinSpeed
    // it keeps its rotation, as a tiny velocity gives no steady direction.
    glm::vec3 heading(agent.velocity_.x, 0.0f, agent.velocity_.z);
    if (glm::dot(heading, heading) > kTurnMinSpeed * kTurnMinSpeed) {
      // The turn is limited by the time of the whole frame, not of one crowd step: 120 degrees per
      // second over 0.05 s allows 6 degrees.
      transform.set_rotation(
          RotateTowards(transform.rotation(), YawTowards(heading), agent.angularSpeed_ * deltaTime));
    }
  }
}

}  // namespace engine
