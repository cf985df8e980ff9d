// The baked navigation mesh readers: any bytes, as a baked mesh file or as the Detour tile
// inside one, give a mesh or none, and a mesh answers queries without reading outside itself.

#include <span>

#include <glm/glm.hpp>

#include "engine/navigation/baked_nav_mesh.h"
#include "engine/navigation/nav_mesh_data.h"
#include "fuzz/fuzz_target.h"

namespace {

void Query(const engine::NavMeshData& mesh) {
  const engine::Bounds bounds = mesh.bounds();
  const glm::vec3 corners[] = {bounds.center, bounds.center - bounds.extents, bounds.center + bounds.extents,
                               glm::vec3(0.0f)};
  for (const glm::vec3& from : corners) {
    for (const glm::vec3& to : corners) {
      if (const auto hit = mesh.SamplePosition(from, 5.0f)) FUZZ_CHECK(hit->distance <= 5.0f);
      const auto path = mesh.CalculatePath(from, to);
      FUZZ_CHECK(path.corners.empty() == (path.status == engine::NavMeshPathStatus::Invalid));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const unsigned char> bytes(data, size);
  if (const auto baked = engine::BakedNavMesh::FromBytes(bytes, "fuzz")) {
    FUZZ_CHECK(baked->ToBytes().size() == size);
    if (const auto mesh = engine::NavMeshData::FromTile(baked->tile, {})) Query(*mesh);
  }
  if (const auto mesh = engine::NavMeshData::FromTile(bytes, {})) Query(*mesh);
  return 0;
}
