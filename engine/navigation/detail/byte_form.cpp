/*
 * Turns numbers into little-endian bytes and back, and hashes byte ranges. The writers append to
 * the caller's vector through one shift loop, so the result does not depend on the machine's byte
 * order. The reader takes words off the front of its span, and they all go through Bytes, which
 * holds the one bounds check.
 */
#include "engine/navigation/detail/byte_form.h"

#include <bit>

namespace engine::navigation_detail {

namespace {

void PutWord(std::vector<unsigned char>& out, std::uint64_t value, std::size_t size) {
  // Lowest byte first: 0x0102 with size 4 appends 02 01 00 00.
  for (std::size_t i = 0; i < size; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

void PutWord32(std::vector<unsigned char>& out, std::uint32_t value) { PutWord(out, value, 4); }
void PutWord64(std::vector<unsigned char>& out, std::uint64_t value) { PutWord(out, value, 8); }
void PutNumber(std::vector<unsigned char>& out, float value) { PutWord32(out, std::bit_cast<std::uint32_t>(value)); }

std::uint64_t Fnv1a64(std::span<const unsigned char> bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
  return hash;
}

std::optional<std::uint64_t> ByteReader::Word(std::size_t size) {
  const auto bytes = Bytes(size);
  if (!bytes) return std::nullopt;
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value |= static_cast<std::uint64_t>((*bytes)[i]) << (8 * i);
  return value;
}

std::optional<std::uint32_t> ByteReader::Word32() {
  const auto value = Word(4);
  if (!value) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

std::optional<std::uint64_t> ByteReader::Word64() { return Word(8); }

std::optional<std::span<const unsigned char>> ByteReader::Bytes(std::size_t count) {
  // Comparing with what is left, instead of adding to an offset, cannot overflow however large
  // count is.
  if (count > rest_.size()) return std::nullopt;
  const auto taken = rest_.first(count);
  rest_ = rest_.subspan(count);
  return taken;
}

}  // namespace engine::navigation_detail
