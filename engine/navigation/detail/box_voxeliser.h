#pragma once

#include <Recast.h>

#include "engine/navigation/nav_build_settings.h"
#include "engine/navigation/nav_geometry.h"

namespace engine {

// The box-specific steps of the mesh build, between Recast's own.

// The voxel grid for the boxes: bounds on whole voxels, agent sizes in voxels.
rcConfig GridFor(const NavGeometry& boxes, const NavMeshBuildSettings& settings);
// Fills the height field with the boxes' solid voxels, the tops of walkable boxes walkable.
bool RasteriseBoxes(rcContext& context, const NavGeometry& boxes, const NavMeshBuildSettings& settings,
                    const rcConfig& grid, rcHeightfield& solid);
// Makes every obstacle's footprint unwalkable, also where it is low enough to step onto.
void BlockObstacleFootprints(rcContext& context, const NavGeometry& boxes, rcCompactHeightfield& compact);

}  // namespace engine
