// The command line: arguments (the input split at NUL bytes) parse into options or fail with a
// UsageError, and parsed options are within their limits.

#include <cmath>
#include <string>
#include <vector>

#include "app/options.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (const char c : fuzzing::Text(data, size)) {
    if (c == '\0') {
      args.emplace_back();
    } else {
      args.back() += c;
    }
  }
  try {
    const app::Options options = app::ParseOptions(args);
    FUZZ_CHECK(!(options.frames && options.seconds));
    if (options.seconds) {
      FUZZ_CHECK(std::isfinite(*options.seconds) && *options.seconds > 0.0 && *options.seconds <= app::kMostSeconds);
    }
    if (options.frames) FUZZ_CHECK(*options.frames >= 0);
  } catch (const app::UsageError&) {
  }
  return 0;
}
