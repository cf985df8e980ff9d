/*
 * Passes each query to the mesh of the current runtime's navigation module, looked up anew every
 * time. The local shared pointer keeps that mesh alive until the query returns.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/runtime.h"
#include "engine/navigation/navigation_module.h"

namespace engine {

std::shared_ptr<NavMeshData> NavMesh::current() {
  auto* module = Runtime::Current().FindModule<NavigationModule>();
  return module != nullptr ? module->navMesh() : nullptr;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) {
  auto mesh = current();
  return mesh ? mesh->SamplePosition(point, maxDistance) : std::nullopt;
}

NavMeshPath NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to) {
  auto mesh = current();
  return mesh ? mesh->CalculatePath(from, to) : NavMeshPath{};
}

}  // namespace engine
