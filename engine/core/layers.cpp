/*
 * Maps layer names to slots of one shared table, where the slot index is both the layer number and
 * its bit in a mask. An empty string marks a free slot.
 */
#include "engine/core/layers.h"

#include <array>
#include <stdexcept>

namespace engine {
namespace {

std::array<std::string, Layers::kMaxLayers>& Names() {
  static std::array<std::string, Layers::kMaxLayers> names = [] {
    std::array<std::string, Layers::kMaxLayers> initial{};
    initial[0] = "Default";
    return initial;
  }();
  return names;
}

}  // namespace

int Layers::Define(std::string_view name) {
  int existing = NameToLayer(name);
  if (existing >= 0) return existing;
  auto& names = Names();
  // Slot 0 is taken by "Default", so the search for the lowest free slot starts at 1.
  for (int i = 1; i < kMaxLayers; ++i) {
    if (names[i].empty()) {
      names[i] = std::string(name);
      return i;
    }
  }
  throw std::length_error("layer table is full");
}

int Layers::NameToLayer(std::string_view name) {
  auto& names = Names();
  for (int i = 0; i < kMaxLayers; ++i) {
    if (!names[i].empty() && names[i] == name) return i;
  }
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kMaxLayers) return {};
  return Names()[layer];
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (auto name : names) {
    int layer = NameToLayer(name);
    // Layers 0 and 3 give 1 | 8 = 9. The unsigned 1u keeps the shift for layer 31 well defined.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

}  // namespace engine
