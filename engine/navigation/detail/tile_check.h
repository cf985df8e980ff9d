#pragma once

// Internal to engine/navigation.

#include <span>

namespace engine::navigation_detail {

// Whether Detour can load and query a single-tile mesh's data without reading outside it.
// Detour takes the parts of a tile where its header's counts place them and follows the indices
// inside them unchecked; this checks that those parts fill the data exactly (each padded to four
// bytes, as Detour lays them out), that every index points inside its part, that every polygon is
// a ground polygon of 3 to 6 corners with its own detail mesh, outlined (no off-mesh links), and
// that the tile's bounds, its vertices and the numbers its bounding-volume tree is quantised by
// are finite and in range.
bool TileIsSound(std::span<const unsigned char> tile);

}  // namespace engine::navigation_detail
