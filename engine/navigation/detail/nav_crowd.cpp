/*
 * Wraps a Detour crowd so that paths are set from outside instead of being requested from the
 * crowd's own planner. Add or AddCopy gives a slot, SetCorridor writes a finished path straight
 * into that slot's agent, and Update moves the agents along. MoveCorridorEnd and AddCopy both end
 * in SetCorridor, which keeps the agent's target fields, corridor and corners in step.
 */
#include "engine/navigation/detail/nav_crowd.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace engine::navigation_detail {

namespace {

// Velocity sampling per avoidance quality (Low .. High): divisions, rings, depth.
constexpr unsigned char kAvoidanceSampling[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
// How near the surface walk must bring a moved path end to its target.
constexpr float kEndTolerance = 1e-3f;

}  // namespace

NavCrowd::NavCrowd(std::shared_ptr<NavMeshData> mesh, int capacity)
    : mesh_(std::move(mesh)), crowd_(dtAllocCrowd()), capacity_(capacity) {
  // Sets the neighbour grid's cell (three times this): coarse cells keep neighbour queries short.
  const float maxRadius = std::max(2.0f * mesh_->settings().agentRadius, 1.0f);
  if (crowd_ == nullptr || !crowd_->init(capacity_, maxRadius, &mesh_->detour().mesh())) {
    // The destructor does not run when the constructor throws, so the crowd is freed here;
    // dtFreeCrowd accepts null.
    dtFreeCrowd(crowd_);
    throw std::runtime_error("the navigation crowd could not be created");
  }
  for (int quality = 0; quality < 4; ++quality) {
    // Starts from Detour's own parameters, so the fields not set below keep their defaults.
    dtObstacleAvoidanceParams params = *crowd_->getObstacleAvoidanceParams(quality);
    params.velBias = 0.5f;
    params.adaptiveDivs = kAvoidanceSampling[quality][0];
    params.adaptiveRings = kAvoidanceSampling[quality][1];
    params.adaptiveDepth = kAvoidanceSampling[quality][2];
    crowd_->setObstacleAvoidanceParams(quality, &params);
  }
}

NavCrowd::~NavCrowd() { dtFreeCrowd(crowd_); }

dtCrowdAgentParams NavCrowd::ParamsFor(const CrowdAgentSettings& settings) const {
  dtCrowdAgentParams params{};
  params.radius = settings.radius;
  params.height = settings.height;
  params.maxAcceleration = settings.acceleration;
  params.maxSpeed = settings.maxSpeed;
  // Both ranges grow with the body: a radius of 0.5 looks 6 metres around for neighbours and 15
  // metres along the path for shortcuts.
  params.collisionQueryRange = settings.radius * 12.0f;
  params.pathOptimizationRange = settings.radius * 30.0f;
  params.separationWeight = 2.0f;
  params.updateFlags =
      DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  if (settings.avoidance != ObstacleAvoidance::None) {
    params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    // The crowd's parameter sets count from 0, so an avoidance value of 1 selects the first row of
    // kAvoidanceSampling. With None the flag stays off and the type is not used.
    params.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(settings.avoidance) - 1);
  }
  return params;
}

int NavCrowd::Add(const NavLocation& location, const CrowdAgentSettings& settings) {
  dtCrowdAgentParams params = ParamsFor(settings);
  return crowd_->addAgent(glm::value_ptr(location.position), &params);
}

int NavCrowd::AddCopy(const dtCrowdAgent& original) {
  int slot = crowd_->addAgent(original.npos, &original.params);
  if (slot < 0) return slot;
  dtCrowdAgent& copy = *crowd_->getEditableAgent(slot);
  // addAgent starts an agent at rest, so its motion is copied afterwards; without this the copy
  // would have to speed up again from zero.
  std::copy(original.vel, original.vel + 3, copy.vel);
  std::copy(original.dvel, original.dvel + 3, copy.dvel);
  std::copy(original.nvel, original.nvel + 3, copy.nvel);
  copy.desiredSpeed = original.desiredSpeed;
  // Only a settled path is carried over. In any other target state the copy starts without one.
  if (original.targetState == DT_CROWDAGENT_TARGET_VALID) {
    NavCorridor corridor;
    corridor.polygons.assign(original.corridor.getPath(),
                             original.corridor.getPath() + original.corridor.getPathCount());
    corridor.end = glm::make_vec3(original.targetPos);
    corridor.partial = original.partial;
    SetCorridor(slot, corridor);
  }
  return slot;
}

void NavCrowd::Remove(int slot) { crowd_->removeAgent(slot); }

void NavCrowd::SetMaxSpeed(int slot, float maxSpeed) {
  dtCrowdAgentParams params = agent(slot).params;
  // Spares the crowd an update when the speed is unchanged, which suits callers that set it often.
  if (params.maxSpeed == maxSpeed) return;
  params.maxSpeed = maxSpeed;
  crowd_->updateAgentParameters(slot, &params);
}

void NavCrowd::SetSettings(int slot, const CrowdAgentSettings& settings) {
  dtCrowdAgentParams params = ParamsFor(settings);
  crowd_->updateAgentParameters(slot, &params);
}

void NavCrowd::SetCorridor(int slot, const NavCorridor& corridor) {
  // What the crowd itself does when a path request completes, done at once: the path is known
  // when the caller asks for it, and the target is the corridor's own end, so the crowd never
  // re-plans towards a point it cannot reach.
  dtCrowdAgent& agent = *crowd_->getEditableAgent(slot);
  // The corridor must hold at least one polygon, since back() below is undefined on an empty
  // vector; FindCorridor never returns an empty one.
  agent.corridor.setCorridor(glm::value_ptr(corridor.end), corridor.polygons.data(),
                             static_cast<int>(corridor.polygons.size()));
  // The boundary caches wall segments around the agent, gathered for the old corridor.
  agent.boundary.reset();
  agent.partial = corridor.partial;
  agent.targetRef = corridor.polygons.back();
  std::copy(glm::value_ptr(corridor.end), glm::value_ptr(corridor.end) + 3, agent.targetPos);
  agent.targetPathqRef = DT_PATHQ_INVALID;
  agent.targetReplan = false;
  agent.targetReplanTime = 0.0f;
  agent.targetState = DT_CROWDAGENT_TARGET_VALID;
  // Found at once, so that whoever reads the agent before the next update sees corners of the new
  // path and not of the old one.
  agent.ncorners = agent.corridor.findCorners(agent.cornerVerts, agent.cornerFlags, agent.cornerPolys,
                                              DT_CROWDAGENT_MAX_CORNERS, &mesh_->detour().query(), &mesh_->detour().filter());
}

bool NavCrowd::MoveCorridorEnd(int slot, const glm::vec3& target) {
  dtCrowdAgent& agent = *crowd_->getEditableAgent(slot);
  // A partial path ends short of its target, so its end cannot stand for the target and the caller
  // has to plan again.
  if (agent.targetState != DT_CROWDAGENT_TARGET_VALID || agent.partial) return false;
  dtNavMeshQuery& query = mesh_->detour().query();
  const dtQueryFilter& filter = mesh_->detour().filter();
  // This changes the agent's corridor in place, so a false return further down leaves it altered,
  // and the caller must then replace the path.
  if (!agent.corridor.moveTargetPosition(glm::value_ptr(target), &query, &filter)) return false;
  glm::vec3 end = glm::make_vec3(agent.corridor.getTarget());
  // The walk slides along walls and may stop early: an end 0.5 metres short is refused, one within
  // a millimetre passes. Height is left out because it is only settled in the next step.
  if (glm::distance(glm::vec2(end.x, end.z), glm::vec2(target.x, target.z)) > kEndTolerance) return false;
  // Walking along the surface does not follow the detail mesh's height, so y is read from the last
  // polygon.
  if (dtStatusFailed(query.getPolyHeight(agent.corridor.getLastPoly(), glm::value_ptr(end), &end.y))) return false;
  NavCorridor corridor;
  corridor.polygons.assign(agent.corridor.getPath(), agent.corridor.getPath() + agent.corridor.getPathCount());
  corridor.end = end;
  // Brings the target fields and corners in line with the moved end. The partial flag stays at its
  // default of false, as only complete paths get this far.
  SetCorridor(slot, corridor);
  return true;
}

void NavCrowd::ClearCorridor(int slot) {
  crowd_->resetMoveTarget(slot);
  // Resetting the target leaves the corner count as it was, so the old corners would still be
  // seen.
  crowd_->getEditableAgent(slot)->ncorners = 0;
}

void NavCrowd::Update(float deltaTime) { crowd_->update(deltaTime, nullptr); }

}  // namespace engine::navigation_detail
