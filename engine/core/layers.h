#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The project-wide table of layer names (at most 32). "Default" is layer 0.
class Layers {
 public:
  static constexpr int kMaxLayers = 32;

  // Adds a layer name (or returns the existing index). Throws when the table is full.
  static int Define(std::string_view name);
  // -1 when the name is not defined.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // Bit mask of the named layers; unknown names add nothing.
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
