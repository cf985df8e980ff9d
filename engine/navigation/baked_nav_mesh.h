#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// A navigation mesh built ahead of the game, as an editor bakes a scene's and ships it with
// the scene: the fingerprint of the input it was built from (NavInputFingerprint) and the
// Detour tile exactly as the builder made it (BuildNavMeshTile).
//
// Its file form, every word little-endian:
//   "ANVM", the format version (32 bits), the input fingerprint (64 bits), the tile's size in
//   bytes (32 bits), the tile's 64-bit FNV-1a (64 bits), then the tile's bytes, and nothing after.
struct BakedNavMesh {
  static constexpr std::uint32_t FormatVersion = 1;

  std::uint64_t inputFingerprint = 0;
  std::vector<unsigned char> tile;

  std::vector<unsigned char> ToBytes() const;
  // None, with one warning naming `source`, unless the bytes are a whole baked mesh of this
  // format version with its tile as it was written.
  static std::optional<BakedNavMesh> FromBytes(std::span<const unsigned char> bytes, std::string_view source);

  // The baked mesh in `file`; none, with one warning, when it is missing, cannot be read or is
  // not a whole baked mesh.
  static std::shared_ptr<const BakedNavMesh> Load(const std::filesystem::path& file);
  // False when the file cannot be written whole.
  bool Save(const std::filesystem::path& file) const;

  bool operator==(const BakedNavMesh&) const = default;
};

}  // namespace engine
