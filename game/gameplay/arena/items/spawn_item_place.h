#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace Gameplay::Item {

// One place where power-ups appear: a random one of `items` at start, and a new random one
// 15 s after each pick-up. Only a pick-up restarts it, so the place holds one item at most.
class SpawnItemPlace : public engine::Component {
 public:
  static constexpr glm::vec3 ItemLocalPosition{0.0f, 0.213f, 0.0f};

  // Set in the scene; each template's root carries an ItemInFight.
  std::vector<engine::Prefab> items;

  // Waits waitTime seconds of scaled time, then shows a random item on the place. Run it on the
  // place (StartCoroutine), so it outlives the item that asks for it; it ends with the place.
  engine::Routine RandomSpawnItem(float waitTime);

 protected:
  void Start() override { StartCoroutine(RandomSpawnItem(0.0f)); }
};

}  // namespace Gameplay::Item
