#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_build_settings.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh_data.h"

namespace engine {

// Voxelises the boxes and builds a single-tile navigation mesh from them: the upward faces of
// walkable boxes (no steeper than the slope limit) minus the footprints of obstacle boxes, both
// shrunk by the agent radius. Null, with a warning in the log, when nothing walkable remains.
std::shared_ptr<NavMeshData> BuildNavMesh(const NavGeometry& boxes, const NavMeshBuildSettings& settings);
// The same mesh's Detour tile as Detour made it (before it is loaded), to be baked; none where
// BuildNavMesh gives none.
std::optional<std::vector<unsigned char>> BuildNavMeshTile(const NavGeometry& boxes,
                                                           const NavMeshBuildSettings& settings);

}  // namespace engine
