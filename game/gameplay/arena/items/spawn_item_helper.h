#pragma once

#include <cstdint>

#include "engine/core/engine.h"

namespace Gameplay::Item {

// One circle of crystal scattering: places up to `quantity` copies of `itemObj` at random spots
// inside the circle at its own height, on ground and clear of `hitLayerMask`.
class SpawnItemHelper : public engine::Component {
 public:
  static constexpr int TriesPerCopy = 5;
  // Nothing of hitLayerMask may be within this distance of a chosen spot.
  static constexpr float ClearRadius = 0.28f;

  // Set in the scene.
  std::uint32_t spawnLayer = 0;
  float spawnRadius = 0.0f;
  engine::Prefab itemObj;
  int quantity = 0;
  std::uint32_t hitLayerMask = 0;

  // Starts the scattering into `container`, at most one copy a frame; returns at its first wait.
  void RandomSpawnInRadius(const engine::Ref<engine::Transform>& container);
  // Whether a ray straight down from pos, against spawnLayer, first hits an object on "Ground".
  bool GroundCheckRaycast(const glm::vec3& pos) const;

 private:
  static engine::Task<> Scatter(engine::Ref<SpawnItemHelper> self, engine::Ref<engine::Transform> container);
  bool IsFreeSpot(const glm::vec3& pos) const;
};

}  // namespace Gameplay::Item
