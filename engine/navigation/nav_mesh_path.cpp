/*
 * Adds up the distances between neighbouring corners; fewer than two give 0.
 */
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

float NavMeshPath::Length() const {
  float length = 0.0f;
  for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

}  // namespace engine
