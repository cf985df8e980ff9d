#pragma once

#include <cstdint>

#include "engine/navigation/nav_build_settings.h"
#include "engine/navigation/nav_geometry.h"

namespace engine {

// What a navigation mesh is built from, as one number: the 64-bit FNV-1a of the build settings
// and the boxes in their order, every number by its bits in little-endian order. Equal input
// gives the same fingerprint on every machine and run; any change of a box or a setting, even
// one the mesh would not show, gives another.
std::uint64_t NavInputFingerprint(const NavGeometry& boxes, const NavMeshBuildSettings& settings);

}  // namespace engine
