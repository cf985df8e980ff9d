/*
 * Turns a baked mesh into a checked byte form and back, and moves that form to and from disk.
 * Saving writes the laid-out bytes whole; loading reads the whole file into memory and parses it
 * from there. The writer and the parser go through the fields in the same order, so they must
 * change together. A rejected input ends in a logged warning and an empty result rather than an
 * exception.
 */
#include "engine/navigation/baked_nav_mesh.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/navigation/detail/byte_form.h"

namespace engine {

using navigation_detail::ByteReader;
using navigation_detail::Fnv1a64;
using navigation_detail::PutWord32;
using navigation_detail::PutWord64;

namespace {

constexpr unsigned char kMagic[4] = {'A', 'N', 'V', 'M'};

// Returning nullopt_t lets FromBytes log and fail in one statement; Load drops the result and
// returns a null pointer.
std::nullopt_t Reject(std::string_view source, std::string_view why) {
  Log::Warning("Baked navigation mesh " + std::string(source) + ": " + std::string(why) +
               "; the mesh is built instead.");
  return std::nullopt;
}

}  // namespace

std::vector<unsigned char> BakedNavMesh::ToBytes() const {
  std::vector<unsigned char> bytes(std::begin(kMagic), std::end(kMagic));
  PutWord32(bytes, FormatVersion);
  PutWord64(bytes, inputFingerprint);
  PutWord32(bytes, static_cast<std::uint32_t>(tile.size()));
  PutWord64(bytes, Fnv1a64(tile));
  bytes.insert(bytes.end(), tile.begin(), tile.end());
  return bytes;
}

std::optional<BakedNavMesh> BakedNavMesh::FromBytes(std::span<const unsigned char> bytes, std::string_view source) {
  ByteReader reader(bytes);
  const auto magic = reader.Bytes(sizeof(kMagic));
  if (!magic || !std::equal(magic->begin(), magic->end(), std::begin(kMagic))) {
    return Reject(source, "not a baked navigation mesh");
  }
  const auto version = reader.Word32();
  if (!version) return Reject(source, "cut short");
  if (*version != FormatVersion) {
    return Reject(source, "format version " + std::to_string(*version) + ", not " + std::to_string(FormatVersion));
  }
  const auto fingerprint = reader.Word64();
  const auto size = reader.Word32();
  const auto checksum = reader.Word64();
  // The tile is read only if its size was; the test below then catches whichever field was
  // missing.
  const auto tile = size ? reader.Bytes(*size) : std::nullopt;
  if (!fingerprint || !checksum || !tile) return Reject(source, "cut short");
  if (reader.remaining() != 0) return Reject(source, "longer than its tile");
  if (Fnv1a64(*tile) != *checksum) return Reject(source, "its tile is damaged");
  return BakedNavMesh{*fingerprint, std::vector<unsigned char>(tile->begin(), tile->end())};
}

std::shared_ptr<const BakedNavMesh> BakedNavMesh::Load(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    Reject(file.string(), "no such file");
    return nullptr;
  }
  // Opening at the end makes tellg give the file's size, or -1 if the open failed.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = in.tellg();
  std::vector<unsigned char> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // An empty file passes here and is rejected by FromBytes for lacking the magic.
  if (size < 0 || !in) {
    Reject(file.string(), "cannot be read");
    return nullptr;
  }
  auto baked = FromBytes(bytes, file.string());
  return baked ? std::make_shared<const BakedNavMesh>(std::move(*baked)) : nullptr;
}

bool BakedNavMesh::Save(const std::filesystem::path& file) const {
  // The size field has 32 bits, so a larger tile would be written with a truncated size.
  if (tile.size() > std::numeric_limits<std::uint32_t>::max()) return false;
  const auto bytes = ToBytes();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so a late write error shows in the stream state
  // returned below.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace engine
