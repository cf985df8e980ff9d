#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;

// The physics world of the current runtime, as game code asks it things. Queries see the
// transforms as they are at the call (the world catches up first). Directions need not be
// unit length; a zero direction finds nothing. Layer masks select colliders by their object's
// layer.
class Physics {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& gravity);
  // What QueryTriggerInteraction::UseGlobal means; true at first.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // Colliders on layers a and b stop (or start again) touching, blocking and triggering each
  // other. Layers outside 0..31 throw std::out_of_range.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // Brings the world up to date with every transform now (queries and steps do it themselves).
  static void SyncTransforms();
  // One step of `step` seconds now, with its trigger callbacks: what every fixed step does.
  static void Simulate(float step);

  // The nearest collider along the ray; a ray starting inside a collider does not hit it.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                      std::uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      std::uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider along the ray, one hit each, nearest first (equal distances in creation order).
  static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The nearest collider met by a sphere swept along the ray; colliders the sphere already
  // overlaps at the origin are not met.
  static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Colliders touching or inside the sphere, in creation order.
  static std::vector<Ref<Collider>> OverlapSphere(const glm::vec3& position, float radius,
                                                  std::uint32_t layerMask = kAllLayers,
                                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The same into the caller's buffer: the first results.size() colliders; returns how many.
  static int OverlapSphereNonAlloc(const glm::vec3& position, float radius, std::span<Ref<Collider>> results,
                                   std::uint32_t layerMask = kAllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(const glm::vec3& position, float radius, std::uint32_t layerMask = kAllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
