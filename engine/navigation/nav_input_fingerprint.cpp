/*
 * Writes the settings, the box count and then each box into one byte buffer and hashes it. The
 * order and width of the fields are part of the result, so changing either changes every
 * fingerprint.
 */
#include "engine/navigation/nav_input_fingerprint.h"

#include <vector>

#include "engine/navigation/detail/byte_form.h"

namespace engine {

using navigation_detail::PutNumber;
using navigation_detail::PutWord32;

static_assert(sizeof(NavMeshBuildSettings) == 7 * sizeof(float), "every build setting belongs in the fingerprint");

std::uint64_t NavInputFingerprint(const NavGeometry& boxes, const NavMeshBuildSettings& settings) {
  std::vector<unsigned char> input;
  // Seven settings and the count take 8 * 4 = 32 bytes; a box has ten floats and a role, 11 * 4 =
  // 44. Two boxes make 120.
  input.reserve(32 + boxes.size() * 44);
  for (const float setting : {settings.agentRadius, settings.agentHeight, settings.agentClimb, settings.agentSlope,
                              settings.cellSize, settings.cellHeight, settings.minRegionArea}) {
    PutNumber(input, setting);
  }
  PutWord32(input, static_cast<std::uint32_t>(boxes.size()));
  for (const NavBox& box : boxes) {
    for (const float number : {box.center.x, box.center.y, box.center.z, box.rotation.w, box.rotation.x,
                               box.rotation.y, box.rotation.z, box.halfExtents.x, box.halfExtents.y,
                               box.halfExtents.z}) {
      PutNumber(input, number);
    }
    // Spelled out instead of cast, so reordering the enum would not alter fingerprints.
    PutWord32(input, box.role == NavBoxRole::Walkable ? 0u : 1u);
  }
  return navigation_detail::Fnv1a64(input);
}

}  // namespace engine
