#pragma once

#include <array>
#include <cstdint>

#include "engine/core/layers.h"

namespace engine {

// Whether a layer is in a mask of layers (bit n for layer n); a layer outside 0..31 never is.
constexpr bool LayerInMask(std::uint32_t mask, int layer) {
  return layer >= 0 && layer < Layers::kMaxLayers && ((mask >> layer) & 1u) != 0;
}

// Which pairs of layers ignore each other: colliders on such layers never touch, block or
// trigger one another. Every pair interacts until told otherwise.
class LayerCollisionMatrix {
 public:
  // Layers outside 0..31 throw std::out_of_range.
  void SetIgnored(int a, int b, bool ignore);
  // A layer outside 0..31 ignores nothing.
  bool Ignores(int a, int b) const;
  // Throws std::out_of_range for a layer outside 0..31.
  static void RequireLayer(int layer);
  // Changes whenever a pair of layers starts or stops ignoring each other.
  std::uint64_t generation() const { return generation_; }

 private:
  std::array<std::uint32_t, Layers::kMaxLayers> ignored_{};  // bit b of row a
  std::uint64_t generation_ = 0;
};

}  // namespace engine
