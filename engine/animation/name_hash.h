#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The id of an animation name (parameter, state, layer): 32-bit FNV-1a. Controllers reject the
// rare names whose ids collide, so within one controller an id names one thing.
constexpr int HashAnimationName(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace engine
