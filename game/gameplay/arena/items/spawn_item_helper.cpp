/*
 * Scatters copies of a prefab over a circle, spread across frames. RandomSpawnInRadius starts the
 * Scatter task, which draws random spots and creates a copy at the first one IsFreeSpot accepts.
 */
#include "game/gameplay/arena/items/spawn_item_helper.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace Gameplay::Item {

namespace {
constexpr const char* kGroundLayer = "Ground";
}  // namespace

void SpawnItemHelper::RandomSpawnInRadius(const engine::Ref<engine::Transform>& container) {
  Scatter(Self<SpawnItemHelper>(), container).Forget();
}

engine::Task<> SpawnItemHelper::Scatter(engine::Ref<SpawnItemHelper> self, engine::Ref<engine::Transform> container) {
  // self is tested again after each wait, as the helper may have been destroyed meanwhile.
  for (int copy = 0; self && copy < self->quantity; ++copy) {
    const glm::vec3 center = self->transform().position();
    // A copy whose five spots all fail is given up, so fewer than quantity may appear.
    for (int attempt = 0; attempt < TriesPerCopy; ++attempt) {
      const glm::vec2 offset = engine::Random::insideUnitCircle() * self->spawnRadius;
      const glm::vec3 spot(center.x + offset.x, center.y, center.z + offset.y);
      if (!self->IsFreeSpot(spot)) continue;
      engine::Instantiate(self->itemObj, spot, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), container);
      co_await engine::Async::WaitForEndOfFrame();
      break;
    }
  }
}

bool SpawnItemHelper::IsFreeSpot(const glm::vec3& pos) const {
  return !engine::Physics::CheckSphere(pos, ClearRadius, hitLayerMask) && GroundCheckRaycast(pos);
}

bool SpawnItemHelper::GroundCheckRaycast(const glm::vec3& pos) const {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(pos, glm::vec3(0.0f, -1.0f, 0.0f), hit, engine::Physics::kInfinity, spawnLayer)) {
    return false;
  }
  // spawnLayer may include walls, so a ray that meets an obstacle first is refused here.
  return hit.collider->owner().layer() == engine::Layers::NameToLayer(kGroundLayer);
}

}  // namespace Gameplay::Item
