#pragma once

// A fuzz target: libFuzzer (or replay_main.cpp, which runs given inputs once each) calls
// LLVMFuzzerTestOneInput with each input. A target fails by crashing: an uncaught exception, a
// failed check, or a sanitizer's report.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzzing {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Stops the run with a message: what was checked did not hold.
#define FUZZ_CHECK(condition)                                                    \
  do {                                                                           \
    if (!(condition)) {                                                          \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                              \
    }                                                                            \
  } while (false)

// The readers log every problem they meet; millions of inputs need no console.
inline const bool kQuietLog = [] {
  engine::Log::SetEnabled(false);
  return true;
}();

}  // namespace fuzzing
