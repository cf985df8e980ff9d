#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/navigation/nav_geometry.h"

namespace engine {

class BoxCollider;

// The navigation input a map's colliders give: every enabled, solid (non-trigger) box collider
// on an active object that no Rigidbody moves (none on its object or above). Those on a walkable
// layer are floor; those on an obstacle layer otherwise are obstacles; the rest are left out.
NavGeometry StaticBoxes(const std::vector<Ref<BoxCollider>>& colliders, std::uint32_t walkableLayers,
                        std::uint32_t obstacleLayers);

}  // namespace engine
