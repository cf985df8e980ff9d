#pragma once

#include <cstdint>

namespace engine {

// The callbacks a component's type overrides, one bit each. The runtime visits a component for a
// frame, trigger or application callback only when its type has it; the default empty ones are
// never called.
enum class Callback : std::uint8_t {
  FixedUpdate = 1u << 0,
  Update = 1u << 1,
  LateUpdate = 1u << 2,
  TriggerEnter = 1u << 3,
  TriggerStay = 1u << 4,
  TriggerExit = 1u << 5,
  ApplicationPause = 1u << 6,
  ApplicationQuit = 1u << 7,
};

using CallbackSet = std::uint8_t;

constexpr CallbackSet kAllCallbacks = 0xFF;

constexpr bool Has(CallbackSet set, Callback callback) { return (set & static_cast<CallbackSet>(callback)) != 0; }

}  // namespace engine
