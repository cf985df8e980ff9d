#pragma once

// The fixed byte form of baked navigation meshes and their input fingerprints: little-endian
// words, whatever the machine, and their 64-bit FNV-1a. Internal to engine/navigation.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::navigation_detail {

void PutWord32(std::vector<unsigned char>& out, std::uint32_t value);
void PutWord64(std::vector<unsigned char>& out, std::uint64_t value);
// A float by its bits.
void PutNumber(std::vector<unsigned char>& out, float value);

std::uint64_t Fnv1a64(std::span<const unsigned char> bytes);

// Reads words off the front of a byte range, never past its end: a read that does not fit
// gives none and consumes nothing.
class ByteReader {
 public:
  explicit ByteReader(std::span<const unsigned char> bytes) : rest_(bytes) {}

  std::optional<std::uint32_t> Word32();
  std::optional<std::uint64_t> Word64();
  std::optional<std::span<const unsigned char>> Bytes(std::size_t count);
  std::size_t remaining() const { return rest_.size(); }

 private:
  std::optional<std::uint64_t> Word(std::size_t size);

  std::span<const unsigned char> rest_;
};

}  // namespace engine::navigation_detail
