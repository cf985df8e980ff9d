/*
 * Stores for each layer a row of bits for the layers it ignores, and writes both rows of a pair
 * together so that the order of asking makes no difference.
 */
#include "engine/physics/layer_collision_matrix.h"

#include <stdexcept>
#include <string>

namespace engine {

void LayerCollisionMatrix::RequireLayer(int layer) {
  if (layer < 0 || layer >= Layers::kMaxLayers) {
    throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0.." +
                            std::to_string(Layers::kMaxLayers - 1));
  }
}

void LayerCollisionMatrix::SetIgnored(int a, int b, bool ignore) {
  RequireLayer(a);
  RequireLayer(b);
  // Leaves the generation alone when nothing changes, so repeated calls do not look like a change.
  if (Ignores(a, b) == ignore) return;
  ++generation_;
  auto set = [ignore](std::uint32_t& row, int bit) {
    if (ignore) {
      row |= 1u << bit;
    } else {
      row &= ~(1u << bit);
    }
  };
  set(ignored_[a], b);
  set(ignored_[b], a);
}

bool LayerCollisionMatrix::Ignores(int a, int b) const {
  return a >= 0 && a < Layers::kMaxLayers && LayerInMask(ignored_[a], b);
}

}  // namespace engine
